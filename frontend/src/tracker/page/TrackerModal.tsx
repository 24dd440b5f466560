import { useEffect, useRef, type ReactNode } from "react";
import { ModalPortal } from "../../shell/ModalPortal";
import { useI18n } from "../../shell/i18n/LanguageProvider";

/**
 * A dialog of the tracker: focus moves into it and back to the opener when it closes;
 * Escape closes the innermost one; a press on the backdrop closes it.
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
  const cardRef = useRef<HTMLDivElement>(null);
  const closeRef = useRef(onClose);
  closeRef.current = onClose;

  useEffect(() => {
    const opener = document.activeElement;
    cardRef.current?.focus({ preventScroll: true });
    return () => {
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus({ preventScroll: true });
    };
  }, []);

  return (
    <ModalPortal
      className={`modal-backdrop ${className}`.trim()}
      onMouseDown={(event) => event.target === event.currentTarget && closeRef.current()}
      onKeyDown={(event) => {
        if (event.key !== "Escape") return;
        event.stopPropagation();
        closeRef.current();
      }}
    >
      <div ref={cardRef} tabIndex={-1} className={`modal-card tracker-modal ${cardClassName}`.trim()} role="dialog" aria-modal="true" aria-label={title}>
        <header className="modal-card__header tracker-modal__header">
          <div>
            {eyebrow && <p className="eyebrow">{eyebrow}</p>}
            <h2 className="tracker-modal__title">{title}</h2>
          </div>
          {headerExtra}
          <button type="button" className="modal-close" aria-label={t("common.close")} onClick={() => closeRef.current()}>
            ×
          </button>
        </header>
        {children}
      </div>
    </ModalPortal>
  );
}
