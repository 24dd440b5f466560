import type { ReactNode } from "react";
import { ModalPortal } from "../../shell/ModalPortal";

/** The workouts' modal frame: the close button, a press on the backdrop and Escape close it. */
export function WorkoutDialog({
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
      <div className={`modal-card workout-dialog${wide ? " modal-card--wide" : ""}`} role="dialog" aria-modal="true" aria-label={title}>
        <header className="modal-card__header">
          <div>
            {eyebrow && <p className="eyebrow">{eyebrow}</p>}
            <h2 className="workout-dialog__title">{title}</h2>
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
