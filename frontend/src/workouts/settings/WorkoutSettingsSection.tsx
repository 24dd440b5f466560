import { useEffect, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useShell } from "../../shell/ShellContext";
import { loadHevyApiKey, loadHevySyncOnStartup, saveHevyApiKey, setHevySyncOnStartup } from "../repository";
import { workoutStore } from "../store";
import "../styles/workouts.css";

export const HEVY_SETTINGS_SAVED = "Impostazioni Hevy salvate.";
export const HEVY_SETTINGS_FAILED = "Non sono riuscito a salvare le impostazioni di Hevy.";

/** The workout-log key (kept in the credential store) and the import at start. */
export default function WorkoutSettingsSection() {
  const { t } = useI18n();
  const shell = useShell();
  const [key, setKey] = useState("");
  const [onStartup, setOnStartup] = useState(false);
  const [saving, setSaving] = useState(false);
  const [note, setNote] = useState("");

  useEffect(() => {
    let alive = true;
    Promise.all([loadHevyApiKey(), loadHevySyncOnStartup()]).then(
      ([storedKey, flag]) => {
        if (!alive) return;
        setKey(storedKey);
        setOnStartup(flag);
      },
      (error: unknown) => console.error("Loading the Hevy settings failed", error),
    );
    return () => {
      alive = false;
    };
  }, []);

  const save = async () => {
    setSaving(true);
    const done = await shell.runWrite({
      write: async () => {
        await saveHevyApiKey(key);
        await setHevySyncOnStartup(onStartup);
        return true;
      },
      after: () => workoutStore.update({ hevyKeyConfigured: key.trim() !== "", hevySyncOnStartup: onStartup }),
      failureMessage: HEVY_SETTINGS_FAILED,
    });
    setSaving(false);
    setNote(done ? HEVY_SETTINGS_SAVED : "Salvataggio non riuscito.");
  };

  return (
    <div className="workout-settings">
      <header className="settings-panel__header">
        <p className="eyebrow">{t("settings.eyebrow")}</p>
        <h2>{t("settings.workout.title")}</h2>
      </header>
      <form
        className="settings-card stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          void save();
        }}
      >
        <label>
          {t("settings.workout.apiKey")}
          <input
            type="password"
            autoComplete="off"
            spellCheck={false}
            value={key}
            placeholder={t("settings.workout.apiKeyPlaceholder")}
            onChange={(event) => setKey(event.target.value)}
          />
        </label>
        <label className="workout-settings__check">
          <input type="checkbox" checked={onStartup} onChange={(event) => setOnStartup(event.target.checked)} />
          <span>
            <strong>{t("settings.workout.syncStartup.title")}</strong>
            <small>{t("settings.workout.syncStartup.description")}</small>
          </span>
        </label>
        <button type="submit" className="btn-primary" disabled={saving}>
          {saving ? t("settings.nutrition.saving") : t("settings.workout.saveApiKey")}
        </button>
        {note && (
          <p className="workout-status" role="status">
            {note}
          </p>
        )}
      </form>
    </div>
  );
}
