import type { ReactNode } from "react";
import { ModalPortal } from "./ModalPortal";

/** A module's modal card: eyebrow, title and close button; Escape and a press outside close it. */
export function DialogFrame({
  title,
  eyebrow,
  closeLabel,
  onClose,
  className = "",
  titleClassName = "dialog-frame__title",
  children,
}: {
  title: string;
  eyebrow?: string;
  closeLabel: string;
  onClose: () => void;
  /** Extra classes of the card (its module's, `modal-card--wide`). */
  className?: string;
  /** The title's class, where a module styles it. */
  titleClassName?: string;
  children: ReactNode;
}) {
  return (
    <ModalPortal className="modal-backdrop" onClose={onClose} onMouseDown={(event) => event.target === event.currentTarget && onClose()}>
      <div className={`modal-card ${className}`.trim()} role="dialog" aria-modal="true" aria-label={title}>
        <header className="modal-card__header">
          <div>
            {eyebrow && <p className="eyebrow">{eyebrow}</p>}
            <h2 className={titleClassName}>{title}</h2>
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
