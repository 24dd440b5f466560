import type { ReactNode } from "react";
import { ModalPortal } from "../../../shell/ModalPortal";

/** The board's modal frame: Escape, a backdrop click and the close button close it. */
export function BoardDialog({
  title,
  eyebrow,
  closeLabel,
  onClose,
  wide = false,
  children,
}: {
  title: string;
  eyebrow?: string;
  closeLabel: string;
  onClose: () => void;
  wide?: boolean;
  children: ReactNode;
}) {
  return (
    <ModalPortal className="modal-backdrop" onClose={onClose} onMouseDown={(event) => event.target === event.currentTarget && onClose()}>
      <div className={`modal-card modal-card--board${wide ? " modal-card--wide" : ""}`} role="dialog" aria-modal="true" aria-label={title}>
        <header className="modal-card__header">
          <div>
            {eyebrow && <p className="eyebrow">{eyebrow}</p>}
            <h2 className="board-dialog__title">{title}</h2>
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
