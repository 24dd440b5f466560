import { ModalPortal } from "../../../shell/ModalPortal";
import { useI18n } from "../../../shell/i18n/LanguageProvider";

export function FilesGuide({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const steps = [1, 2, 3, 4];
  const points = ["Compare", "Safe", "Ignore"];
  const types = ["Full", "Partial", "Archive"];
  return (
    <ModalPortal className="modal-backdrop" onClose={onClose} onMouseDown={(event) => event.target === event.currentTarget && onClose()}>
      <div className="modal-card modal-card--wide fx-guide" role="dialog" aria-modal="true" aria-label={t("files.guide.title")}>
        <header className="modal-card__header">
          <div>
            <p className="eyebrow">{t("files.guide.eyebrow")}</p>
            <h2 className="fx-dialog__title">{t("files.guide.title")}</h2>
            <p className="fx-guide__lede">{t("files.guide.lede")}</p>
          </div>
          <button type="button" className="modal-close" aria-label={t("files.guide.close")} onClick={onClose}>
            ×
          </button>
        </header>
        <ol className="fx-guide__steps">
          {steps.map((n) => (
            <li key={n}>
              <span className="fx-guide__number">{n}</span>
              <div>
                <strong>{t(`files.guide.step${n}Title`)}</strong>
                <p>{t(`files.guide.step${n}Body`)}</p>
              </div>
            </li>
          ))}
        </ol>
        <section className="fx-guide__section">
          <h3>{t("files.guide.scanTitle")}</h3>
          <ul>
            {points.map((p) => (
              <li key={p}>
                <strong>{t(`files.guide.scan${p}Title`)}</strong> {t(`files.guide.scan${p}Body`)}
              </li>
            ))}
          </ul>
        </section>
        <section className="fx-guide__section">
          <h3>{t("files.guide.typesTitle")}</h3>
          <ul>
            {types.map((p) => (
              <li key={p}>
                <strong>{t(`files.guide.type${p}Title`)}</strong> {t(`files.guide.type${p}Body`)}
              </li>
            ))}
          </ul>
          <p className="fx-hint">{t("files.guide.inheritNote")}</p>
        </section>
        <section className="fx-guide__section">
          <h3>{t("files.guide.legendTitle")}</h3>
          <div className="fx-guide__legend">
            <span className="fx-chip fx-status--ok">{t("files.guide.legendOk")}</span>
            <span className="fx-chip fx-status--stale">{t("files.guide.legendStale")}</span>
            <span className="fx-chip fx-status--none">{t("files.guide.legendNone")}</span>
          </div>
        </section>
        <footer className="fx-guide__footer">
          <p className="fx-hint">{t("files.guide.privacy")}</p>
          <button type="button" className="modal-button" onClick={onClose} data-autofocus>
            {t("files.guide.gotIt")}
          </button>
        </footer>
      </div>
    </ModalPortal>
  );
}
