// The panel's top bar: an optional history button, the title and the close button.
import { useI18n } from "../../shell/i18n/LanguageProvider";

export function AiPanelBar({ title, onClose, onShowHistory }: { title: string; onClose: () => void; onShowHistory?: () => void }) {
  const { t } = useI18n();
  return (
    <header className="ai-panel__bar">
      {onShowHistory && (
        <button type="button" className="ai-panel__icon-button" aria-label={t("ai.history.title")} title={t("ai.history.title")} onClick={onShowHistory}>
          ☰
        </button>
      )}
      <h2 className="ai-panel__title">{title}</h2>
      <button type="button" className="ai-panel__icon-button" aria-label={t("ai.button.close")} title={t("ai.button.close")} onClick={onClose}>
        ×
      </button>
    </header>
  );
}
