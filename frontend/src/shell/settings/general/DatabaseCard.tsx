import { useState, type FormEvent } from "react";
import { createAndSwitchDatabaseProfile, switchDatabaseProfile, type ProfileChange } from "../../../data/profile-switch";
import { BASE_DATABASE_PROFILE, getActiveDatabaseProfileId, loadDatabaseProfiles } from "../../../data/profiles";
import { useI18n } from "../../i18n/LanguageProvider";
import { SettingsCard, SettingsNote } from "../SettingsCard";

const fileOf = (url: string) => url.replace(/^sqlite:/, "");

/** Database profiles: the active one, switching to another and creating a new one (each reloads the app). */
export function DatabaseCard() {
  const { t } = useI18n();
  const [profiles, setProfiles] = useState(loadDatabaseProfiles);
  const [activeId, setActiveId] = useState(getActiveDatabaseProfileId);
  const [name, setName] = useState("");
  const [note, setNote] = useState<string | null>(null);
  const active = profiles.find((profile) => profile.id === activeId) ?? profiles[0];
  // Once a change is made the page reloads shortly; nothing more is taken until then.
  const reloading = note !== null;

  const apply = (change: ProfileChange) => {
    setProfiles(loadDatabaseProfiles());
    setActiveId(change.profile.id);
    setNote(change.note);
  };

  const onCreate = (event: FormEvent) => {
    event.preventDefault();
    if (reloading) return;
    const change = createAndSwitchDatabaseProfile(name);
    setName("");
    apply(change);
  };

  return (
    <SettingsCard className="settings-database" title={t("settings.database.title")} description={t("settings.database.description")}>
      <dl className="settings-database__facts">
        <div>
          <dt>{t("settings.database.active")}</dt>
          <dd data-fact="active-name">{active.name}</dd>
        </div>
        <div>
          <dt>{t("settings.database.file")}</dt>
          <dd data-fact="active-file">{fileOf(active.url)}</dd>
        </div>
      </dl>
      <ul className="settings-database__list" aria-label={t("settings.database.list")}>
        {profiles.map((profile) => {
          const isActive = profile.id === active.id;
          return (
            <li key={profile.id}>
              <button
                type="button"
                className={isActive ? "settings-database__profile is-active" : "settings-database__profile"}
                data-profile={profile.id}
                disabled={isActive || reloading}
                onClick={() => apply(switchDatabaseProfile(profile.id))}
              >
                <span className="settings-database__name">{profile.name}</span>
                <span className="settings-database__file">
                  {profile.id === BASE_DATABASE_PROFILE.id ? t("settings.database.original") : fileOf(profile.url)}
                </span>
                <span className="settings-database__badge">
                  {t(isActive ? "settings.database.activeBadge" : "settings.database.use")}
                </span>
              </button>
            </li>
          );
        })}
      </ul>
      <form className="settings-database__form" onSubmit={onCreate}>
        <label htmlFor="settings-database-name">{t("settings.database.newName")}</label>
        <div className="settings-database__row">
          <input
            id="settings-database-name"
            type="text"
            value={name}
            placeholder={t("settings.database.newNamePlaceholder")}
            onChange={(event) => setName(event.target.value)}
            disabled={reloading}
          />
          <button type="submit" className="btn-primary" disabled={reloading}>
            {t("settings.database.create")}
          </button>
        </div>
      </form>
      {note && <SettingsNote>{note}</SettingsNote>}
    </SettingsCard>
  );
}
