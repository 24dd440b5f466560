import { useEffect, useRef, type ReactNode } from "react";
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
  const cardRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const card = cardRef.current;
    if (card && !card.contains(document.activeElement)) card.querySelector<HTMLElement>("input, select, textarea, button:not(.modal-close)")?.focus();
  }, []);
  return (
    <ModalPortal
      className="modal-backdrop"
      onMouseDown={(event) => event.target === event.currentTarget && onClose()}
      onKeyDown={(event) => {
        if (event.key === "Escape") {
          event.stopPropagation();
          onClose();
        }
      }}
    >
      <div ref={cardRef} className={`modal-card wallet-dialog ${className}`} role="dialog" aria-modal="true" aria-label={title}>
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
