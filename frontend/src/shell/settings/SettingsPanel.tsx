import { Suspense } from "react";
import { useI18n } from "../i18n/LanguageProvider";
import { ModalWindow } from "../ModalWindow";
import type { SettingsSectionId, SettingsSectionRegistration } from "../moduleTypes";
import { SettingsIcon } from "./settingsIcons";
import "../../styles/settings.css";

export interface SettingsPanelProps {
  /** The registered sections, in sidebar order. */
  sections: readonly SettingsSectionRegistration[];
  current: SettingsSectionId;
  onChoose: (section: SettingsSectionId) => void;
  onClose: () => void;
}

/** The settings window: the sidebar of sections and the chosen section's panel. */
export function SettingsPanel({ sections, current, onChoose, onClose }: SettingsPanelProps) {
  const { t } = useI18n();
  const shown = sections.find((section) => section.id === current) ?? sections[0];
  const View = shown?.View;

  return (
    <ModalWindow
      className="modal-card--settings settings-window"
      headerClassName="settings-window__header"
      eyebrow={t("settings.eyebrow")}
      title={t("settings.title")}
      onClose={onClose}
    >
      <div className="settings-window__body">
        <nav className="settings-sidebar" aria-label={t("settings.sidebar.label")}>
          {sections.map((section) => {
            const active = section.id === shown?.id;
            return (
              <button
                key={section.id}
                type="button"
                data-settings-section={section.id}
                className={active ? "settings-sidebar__item is-active" : "settings-sidebar__item"}
                aria-current={active ? "page" : undefined}
                onClick={() => onChoose(section.id)}
              >
                <SettingsIcon id={section.id} />
                <span>{t(`settings.sidebar.${section.id}`)}</span>
              </button>
            );
          })}
        </nav>
        <div className="settings-section" data-settings-panel={shown?.id}>
          {View && (
            <Suspense fallback={<p className="settings-section__loading">{t("settings.loading")}</p>}>
              <View key={shown.id} />
            </Suspense>
          )}
        </div>
      </div>
    </ModalWindow>
  );
}
