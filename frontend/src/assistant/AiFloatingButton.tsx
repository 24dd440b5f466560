// The header's button that opens the assistant.
import { useI18n } from "../shell/i18n/LanguageProvider";
import "./assistant.css";

export default function AiFloatingButton({ onClick }: { onClick: () => void }) {
  const { t } = useI18n();
  return (
    <button type="button" className="ai-floating-button" title={t("ai.button.open")} aria-label={t("ai.button.open")} onClick={onClick}>
      <span className="ai-floating-button__spark" aria-hidden="true">
        ✦
      </span>
      <span className="ai-floating-button__label">Kelvara AI</span>
    </button>
  );
}
