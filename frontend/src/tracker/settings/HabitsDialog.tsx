import { useEffect, useRef, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useCloseGuard } from "../../shell/useCloseGuard";
import { useFormDraft } from "../../shell/useFormDraft";
import { HabitIcon } from "../icons/HabitIcon";
import type { Habit } from "../model/types";
import type { HabitPreferenceInput } from "../repository";
import { TrackerModal } from "../page/TrackerModal";
import { useTrackerActions } from "../page/trackerActions";
import { RELOAD_HABIT_PREFERENCES } from "../page/trackerMessages";
import { useShell } from "../../shell/ShellContext";
import { useTrackerState } from "../store/trackerStore";
import { HabitIconPicker } from "./HabitIconPicker";
import { addHabit, habitsForm, habitsToSave, isCoreHabit, listedKeys, lookField, lookIn, nameField, nameIn, removeHabit, type HabitLook } from "./habitDrafts";

type HabitsSave = (removed: readonly string[], habits: readonly (HabitPreferenceInput & { iconKey: string })[]) => Promise<unknown>;

/** The habits editor over the tracker's stored habits. */
export function HabitsDialog({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const shell = useShell();
  const actions = useTrackerActions();
  const { habits } = useTrackerState();
  const save: HabitsSave = async (removed, listed) => {
    try {
      return await actions.saveHabits(removed, listed, t("desktop.habits.error"));
    } catch (error) {
      await shell.reload(RELOAD_HABIT_PREFERENCES);
      throw error;
    }
  };
  return <HabitsEditor habits={habits} onSave={save} onClose={onClose} />;
}

/**
 * Names, colours, icons and visibility of the habits; nothing is stored until "save". `habits`
 * is the list as stored now: what was not changed here follows it.
 */
export function HabitsEditor({ habits, onSave, onClose }: { habits: readonly Habit[]; onSave: HabitsSave; onClose: () => void }) {
  const { t } = useI18n();
  const draft = useFormDraft(habitsForm(t, habits));
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const [iconFor, setIconFor] = useState<string | null>(null);
  const [status, setStatus] = useState<{ text: string; failed: boolean } | null>(null);
  const [saving, setSaving] = useState(false);
  const focusKey = useRef<string | null>(null);
  const listRef = useRef<HTMLUListElement>(null);
  const form = draft.values;
  const keys = listedKeys(form, habits);

  useEffect(() => {
    if (!focusKey.current) return;
    listRef.current?.querySelector<HTMLInputElement>(`[data-habit="${focusKey.current}"] input[type=text]`)?.focus();
    focusKey.current = null;
  }, [form]);

  const setLook = (key: string, change: Partial<HabitLook>) => draft.set((values) => ({ [lookField(key)]: { ...lookIn(values, key), ...change } }));

  const save = async () => {
    setSaving(true);
    setStatus(null);
    try {
      await draft.save((values) => {
        const { removed, habits: listed } = habitsToSave(t, habits, values);
        return onSave(removed, listed);
      });
      setStatus({ text: t("desktop.habits.saved"), failed: false });
    } catch {
      setStatus({ text: t("desktop.habits.error"), failed: true });
    }
    setSaving(false);
  };

  const picking = iconFor !== null && keys.includes(iconFor) ? iconFor : null;

  return (
    <TrackerModal title={t("desktop.habits.visibility.and.colors")} onClose={guard.requestClose} cardClassName="modal-card--wide tracker-habits-editor">
      <button
        type="button"
        className="btn-secondary"
        onClick={() => {
          const added = addHabit(t, draft.current());
          focusKey.current = added.key;
          draft.set(added.patch);
        }}
      >
        {t("desktop.add.habit")}
      </button>
      <ul className="tracker-habits-editor__list" ref={listRef}>
        {keys.map((key) => {
          const name = nameIn(form, key);
          const look = lookIn(form, key);
          return (
            <li key={key} data-habit={key} className={look.hidden ? "is-hidden" : undefined}>
              <button type="button" className="tracker-icon-button" aria-label={t("desktop.choose.an.icon.for", { name })} onClick={() => setIconFor(key)}>
                <HabitIcon iconKey={look.iconKey} color={look.color} size={22} />
              </button>
              <label className="tracker-habits-editor__name">
                <input type="text" value={name} aria-label={t("desktop.name.of.the.habit")} onChange={(event) => draft.set({ [nameField(key)]: event.target.value })} />
                <span className="tracker-field__hint">{look.hidden ? t("desktop.hidden.in.tracker") : t("desktop.visible.in.tracker")}</span>
              </label>
              <label className="tracker-habits-editor__hide">
                <input type="checkbox" checked={look.hidden} onChange={(event) => setLook(key, { hidden: event.target.checked })} />
                <span>{t("desktop.hide")}</span>
              </label>
              <input
                type="color"
                value={/^#[0-9a-f]{6}$/i.test(look.color) ? look.color : "#5f72ff"}
                aria-label={t("desktop.color.of", { name })}
                onChange={(event) => setLook(key, { color: event.target.value })}
              />
              <button
                type="button"
                className="tracker-icon-button tracker-icon-button--danger"
                aria-label={t("desktop.delete.habit", { name })}
                disabled={isCoreHabit(key)}
                onClick={() => draft.set((values) => removeHabit(values, key))}
              >
                ×
              </button>
            </li>
          );
        })}
      </ul>
      {status && (
        <p className={status.failed ? "error-banner" : "tracker-status"} role={status.failed ? "alert" : "status"}>
          {status.text}
        </p>
      )}
      <div className="modal-actions">
        <button type="button" className="modal-button modal-button--neutral" onClick={guard.requestClose}>
          {t("common.cancel")}
        </button>
        <button type="button" className="modal-button" disabled={saving} onClick={() => void save()}>
          {saving ? t("common.saving") : t("desktop.habits.save")}
        </button>
      </div>
      {picking !== null && (
        <HabitIconPicker
          habitName={nameIn(form, picking)}
          color={lookIn(form, picking).color}
          value={lookIn(form, picking).iconKey}
          onChoose={(iconKey) => setLook(picking, { iconKey })}
          onClose={() => setIconFor(null)}
        />
      )}
      {guard.prompt}
    </TrackerModal>
  );
}
