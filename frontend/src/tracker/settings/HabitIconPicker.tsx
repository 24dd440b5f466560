import { useI18n } from "../../shell/i18n/LanguageProvider";
import { HABIT_ICON_OPTIONS } from "../model/habitIcons";
import { HabitIcon } from "../icons/HabitIcon";
import { TrackerModal } from "../page/TrackerModal";

/** The thirty habit icons to choose from. */
export function HabitIconPicker({
  habitName,
  color,
  value,
  onChoose,
  onClose,
}: {
  habitName: string;
  color: string;
  value: string;
  onChoose: (iconKey: string) => void;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  return (
    <TrackerModal title={t("desktop.choose.an.icon")} eyebrow={habitName} onClose={onClose} cardClassName="tracker-icon-picker">
      <div className="tracker-icon-picker__grid" role="radiogroup" aria-label={t("desktop.choose.an.icon")}>
        {HABIT_ICON_OPTIONS.map((option) => {
          const name = language === "en" ? option.en : option.it;
          return (
            <button
              key={option.key}
              type="button"
              role="radio"
              aria-checked={option.key === value}
              aria-label={name}
              title={name}
              className={option.key === value ? "is-selected" : undefined}
              onClick={() => {
                onChoose(option.key);
                onClose();
              }}
            >
              <HabitIcon iconKey={option.key} color={color} size={22} />
            </button>
          );
        })}
      </div>
    </TrackerModal>
  );
}
