import { useId, type ReactNode } from "react";
import { useI18n } from "./i18n/LanguageProvider";
import { ModalPortal } from "./ModalPortal";
import { useModalClose } from "./useModalClose";

/**
 * A modal window in `ModalPortal`: the card with a header of an eyebrow, a title and the
 * close button, closed also by Escape and by a press on the backdrop.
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
  const { windowRef, backdropProps } = useModalClose<HTMLDivElement>(onClose);
  return (
    <ModalPortal className="modal-backdrop" {...backdropProps}>
      <div ref={windowRef} className={`modal-card ${className}`} role="dialog" aria-modal="true" aria-labelledby={titleId} tabIndex={-1}>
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
