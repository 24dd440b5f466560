// The introduction's page where the user picks the habits the tracker follows.
import { useMemo, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { errorText } from "../../shell/errorText";
import { HabitIcon, useTrackerActions, useTrackerState } from "../../tracker";
import { habitPickerOptions, habitPickerSaveList, initialHabitSelection } from "./habitPicker";

export function HabitPicker({ onSaved }: { onSaved: () => void }) {
  const { t } = useI18n();
  const { habits } = useTrackerState();
  const actions = useTrackerActions();
  const options = useMemo(() => habitPickerOptions(habits, t), [habits, t]);
  const [selected, setSelected] = useState<ReadonlySet<string>>(() => initialHabitSelection(habits));
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const toggle = (id: string) =>
    setSelected((before) => {
      const next = new Set(before);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  const save = async () => {
    setSaving(true);
    setError(null);
    try {
      await actions.saveHabits([], habitPickerSaveList(options, selected), t("intro.habits.error"));
      onSaved();
    } catch (failure) {
      console.error("Habit choice not saved", errorText(failure));
      setError(t("intro.habits.error"));
      setSaving(false);
    }
  };

  const count = options.filter((option) => selected.has(option.id)).length;
  return (
    <div className="intro-page__content intro-habits">
      <h2 id="intro-page-title">{t("intro.habits.title")}</h2>
      <p className="intro-page__subtitle">{t("intro.habits.subtitle")}</p>
      <p className="intro-habits__count" aria-live="polite">
        {t("intro.habits.selected", { count })}
      </p>
      <div className="intro-habits__grid">
        {options.map((option) => (
          <button
            key={option.id}
            type="button"
            className={`intro-habits__option${selected.has(option.id) ? " is-selected" : ""}`}
            aria-pressed={selected.has(option.id)}
            style={{ "--habit-color": option.color } as React.CSSProperties}
            onClick={() => toggle(option.id)}
          >
            <HabitIcon iconKey={option.iconKey} color={option.color} size={20} />
            <span>{option.label}</span>
          </button>
        ))}
      </div>
      {error && (
        <p className="intro-habits__error" role="alert">
          {error}
        </p>
      )}
      <button type="button" className="intro-button intro-button--primary" disabled={count === 0 || saving} onClick={() => void save()}>
        {t("intro.habits.continue")}
      </button>
      <p className="intro-page__note">{t("intro.habits.later")}</p>
    </div>
  );
}
