import { useId, useRef, type ReactNode } from "react";
import { useI18n } from "./i18n/LanguageProvider";
import { ModalPortal } from "./ModalPortal";

/**
 * A modal window in `ModalPortal`: the card with a header of an eyebrow, a title and the
 * close button. Escape closes it, and so does a press that starts and ends on the backdrop
 * (a drag that leaves the window does not). Focus starts on the window itself.
 */
export function ModalWindow({
  className,
  headerClassName = "modal-card__header",
  eyebrow,
  title,
  onClose,
  children,
}: {
  /** The card's classes besides "modal-card". */
  className: string;
  headerClassName?: string;
  eyebrow: string;
  title: string;
  onClose: () => void;
  children: ReactNode;
}) {
  const { t } = useI18n();
  const titleId = useId();
  const pressedOnBackdrop = useRef(false);
  return (
    <ModalPortal
      className="modal-backdrop"
      onClose={onClose}
      onMouseDown={(event) => {
        pressedOnBackdrop.current = event.target === event.currentTarget;
      }}
      onClick={(event) => {
        if (pressedOnBackdrop.current && event.target === event.currentTarget) onClose();
        pressedOnBackdrop.current = false;
      }}
    >
      <div className={`modal-card ${className}`} role="dialog" aria-modal="true" aria-labelledby={titleId} tabIndex={-1} data-autofocus="">
        <header className={headerClassName}>
          <div>
            <p className="eyebrow">{eyebrow}</p>
            <h2 id={titleId} className="modal-card__title">
              {title}
            </h2>
          </div>
          <button type="button" className="modal-close" aria-label={t("common.close")} onClick={onClose}>
            ×
          </button>
        </header>
        {children}
      </div>
    </ModalPortal>
  );
}
