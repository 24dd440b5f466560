import type { ReactNode } from "react";
import { ModalPortal } from "../../shell/ModalPortal";
import { useI18n } from "../../shell/i18n/LanguageProvider";

/**
 * A dialog of the tracker on the shared modal layer (focus kept inside and given back,
 * Escape closing the topmost); a press on the backdrop closes it too.
 */
export function TrackerModal({
  title,
  eyebrow,
  onClose,
  className = "",
  cardClassName = "",
  headerExtra,
  children,
}: {
  title: string;
  eyebrow?: string;
  onClose: () => void;
  className?: string;
  cardClassName?: string;
  headerExtra?: ReactNode;
  children: ReactNode;
}) {
  const { t } = useI18n();
  return (
    <ModalPortal
      className={`modal-backdrop ${className}`.trim()}
      onClose={onClose}
      onMouseDown={(event) => event.target === event.currentTarget && onClose()}
    >
      <div className={`modal-card tracker-modal ${cardClassName}`.trim()} role="dialog" aria-modal="true" aria-label={title}>
        <header className="modal-card__header tracker-modal__header">
          <div>
            {eyebrow && <p className="eyebrow">{eyebrow}</p>}
            <h2 className="tracker-modal__title">{title}</h2>
          </div>
          {headerExtra}
          <button type="button" className="modal-close" aria-label={t("common.close")} onClick={onClose}>
            ×
          </button>
        </header>
        {children}
      </div>
    </ModalPortal>
  );
}
