import { useState, type KeyboardEvent } from "react";
import { useI18n } from "../../i18n/LanguageProvider";
import { LANGUAGE_OPTIONS } from "../../i18n/language";
import { useShell } from "../../ShellContext";
import { SettingsCard } from "../SettingsCard";

/** The interface language: a selector that opens the list of the two languages. */
export function LanguageCard() {
  const { t, language } = useI18n();
  const shell = useShell();
  const [open, setOpen] = useState(false);
  const current = LANGUAGE_OPTIONS.find((option) => option.id === language) ?? LANGUAGE_OPTIONS[0];

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === "Escape" && open) {
      event.preventDefault();
      setOpen(false);
    }
  };

  return (
    <SettingsCard title={t("settings.language.title")}>
      <div className="settings-language" onKeyDown={onKeyDown}>
        <button
          type="button"
          className="settings-language__current"
          aria-expanded={open}
          aria-controls="settings-language-list"
          onClick={() => setOpen((value) => !value)}
        >
          <span className={`settings-language-flag ${current.flagClass}`} aria-hidden="true" />
          <span>{t(current.labelKey)}</span>
          <span className="settings-language__chevron" aria-hidden="true">
            ▾
          </span>
        </button>
        {open && (
          <div id="settings-language-list" className="settings-language__list" role="group" aria-label={t("settings.language.title")}>
            {LANGUAGE_OPTIONS.map((option) => (
              <button
                key={option.id}
                type="button"
                data-language={option.id}
                className={option.id === language ? "settings-language__option is-current" : "settings-language__option"}
                aria-pressed={option.id === language}
                onClick={() => {
                  shell.changeLanguage(option.id);
                  setOpen(false);
                }}
              >
                <span className={`settings-language-flag ${option.flagClass}`} aria-hidden="true" />
                <span>{t(option.labelKey)}</span>
                {option.id === language && (
                  <span className="settings-language__check" aria-hidden="true">
                    ✓
                  </span>
                )}
              </button>
            ))}
          </div>
        )}
      </div>
    </SettingsCard>
  );
}
