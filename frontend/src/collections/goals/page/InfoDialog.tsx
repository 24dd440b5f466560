import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { ModalWindow } from "../../../shell/ModalWindow";

const INFO_KEYS = ["goals.info.quarters", "goals.info.metric", "goals.info.keyResults", "goals.info.weekly", "goals.info.perceived"] as const;

export function InfoDialog({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  return (
    <ModalWindow className="goals-info" eyebrow={t("goals.info.eyebrow")} title={t("goals.info.title")} onClose={onClose}>
      <ul className="goals-info__list">
        {INFO_KEYS.map((key) => (
          <li key={key}>{t(key)}</li>
        ))}
      </ul>
    </ModalWindow>
  );
}
