import type { ReactNode } from "react";
import { ModalPortal } from "../../../shell/ModalPortal";
import "../../styles/wallet-common.css";

/** The wallet's modal frame: the close button, a press on the backdrop and Escape close it. */
export function WalletDialog({
  title,
  eyebrow,
  closeLabel,
  onClose,
  className = "",
  children,
}: {
  title: string;
  eyebrow?: string;
  closeLabel: string;
  onClose: () => void;
  className?: string;
  children: ReactNode;
}) {
  return (
    <ModalPortal className="modal-backdrop" onClose={onClose} onMouseDown={(event) => event.target === event.currentTarget && onClose()}>
      <div className={`modal-card wallet-dialog ${className}`} role="dialog" aria-modal="true" aria-label={title}>
        <header className="modal-card__header">
          <div>
            {eyebrow && <p className="eyebrow">{eyebrow}</p>}
            <h2 className="wallet-dialog__title">{title}</h2>
          </div>
          <button type="button" className="modal-close" aria-label={closeLabel} onClick={onClose}>
            ×
          </button>
        </header>
        {children}
      </div>
    </ModalPortal>
  );
}
