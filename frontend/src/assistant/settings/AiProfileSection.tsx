// The settings panel's personal profile for the assistant: six short answers kept on this
// device and sent with every request.
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { AI_PROFILE_LIMITS, aiProfileStore, updateAiProfile, type AiProfileField } from "../profile";
import "../assistant.css";

const FIELDS: ReadonlyArray<{ field: AiProfileField; multiline: boolean }> = [
  { field: "preferredName", multiline: false },
  { field: "passions", multiline: true },
  { field: "workStyle", multiline: true },
  { field: "goals", multiline: true },
  { field: "tonePreference", multiline: false },
  { field: "extraNotes", multiline: true },
];

export default function AiProfileSection() {
  const { t } = useI18n();
  const { profile } = aiProfileStore.use();
  return (
    <div className="ai-profile">
      <header className="settings-panel__header">
        <p className="eyebrow">{t("settings.eyebrow")}</p>
        <h2>{t("settings.kelvaraAi.title")}</h2>
        <p className="ai-profile__description">{t("settings.kelvaraAi.description")}</p>
      </header>
      <form className="ai-profile__form" onSubmit={(event) => event.preventDefault()}>
        {FIELDS.map(({ field, multiline }) => {
          const id = `ai-profile-${field}`;
          const common = {
            id,
            value: profile[field],
            maxLength: AI_PROFILE_LIMITS[field],
            placeholder: t(`settings.kelvaraAi.${field}Placeholder`),
            onChange: (event: { target: { value: string } }) => updateAiProfile(field, event.target.value),
          };
          return (
            <label key={field} className="ai-profile__field" htmlFor={id}>
              <span>{t(`settings.kelvaraAi.${field}`)}</span>
              {multiline ? <textarea rows={2} {...common} /> : <input type="text" {...common} />}
            </label>
          );
        })}
      </form>
      <p className="ai-profile__note">{t("settings.kelvaraAi.privacyNote")}</p>
    </div>
  );
}
