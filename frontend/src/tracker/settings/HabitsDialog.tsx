import { useEffect, useRef, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { HabitIcon } from "../icons/HabitIcon";
import { TrackerModal } from "../page/TrackerModal";
import { useTrackerActions } from "../page/trackerActions";
import { RELOAD_HABIT_PREFERENCES } from "../page/trackerMessages";
import { useShell } from "../../shell/ShellContext";
import { trackerStore, useTrackerState } from "../store/trackerStore";
import { HabitIconPicker } from "./HabitIconPicker";
import { draftName, draftsOf, habitsToSave, isCoreHabit, newHabitDraft, type HabitDraft } from "./habitDrafts";

/** Names, colours, icons and visibility of the habits; nothing is stored until "save". */
export function HabitsDialog({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const shell = useShell();
  const actions = useTrackerActions();
  const { habits } = useTrackerState();
  const [before, setBefore] = useState(() => draftsOf(habits));
  const [drafts, setDrafts] = useState(before);
  const [iconFor, setIconFor] = useState<string | null>(null);
  const [status, setStatus] = useState<{ text: string; failed: boolean } | null>(null);
  const [saving, setSaving] = useState(false);
  const focusKey = useRef<string | null>(null);
  const listRef = useRef<HTMLUListElement>(null);

  useEffect(() => {
    if (!focusKey.current) return;
    listRef.current?.querySelector<HTMLInputElement>(`[data-habit="${focusKey.current}"] input[type=text]`)?.focus();
    focusKey.current = null;
  }, [drafts]);

  const patch = (key: string, change: Partial<HabitDraft>) =>
    setDrafts((list) => list.map((draft) => (draft.key === key ? { ...draft, ...change } : draft)));

  const save = async () => {
    setSaving(true);
    setStatus(null);
    const { removed, habits: listed } = habitsToSave(t, before, drafts);
    try {
      await actions.saveHabits(removed, listed, t("desktop.habits.error"));
      setStatus({ text: t("desktop.habits.saved"), failed: false });
    } catch {
      setStatus({ text: t("desktop.habits.error"), failed: true });
      await shell.reload(RELOAD_HABIT_PREFERENCES);
    }
    // The stored list, reloaded after the save or its failure, replaces the edited one.
    const stored = draftsOf(trackerStore.get().habits);
    setBefore(stored);
    setDrafts(stored);
    setSaving(false);
  };

  const picking = drafts.find((draft) => draft.key === iconFor);

  return (
    <TrackerModal title={t("desktop.habits.visibility.and.colors")} onClose={onClose} cardClassName="modal-card--wide tracker-habits-editor">
      <button
        type="button"
        className="btn-secondary"
        onClick={() => {
          const draft = newHabitDraft(t, drafts);
          focusKey.current = draft.key;
          setDrafts((list) => [draft, ...list]);
        }}
      >
        {t("desktop.add.habit")}
      </button>
      <ul className="tracker-habits-editor__list" ref={listRef}>
        {drafts.map((draft) => {
          const name = draftName(t, draft);
          return (
            <li key={draft.key} data-habit={draft.key} className={draft.hidden ? "is-hidden" : undefined}>
              <button type="button" className="tracker-icon-button" aria-label={t("desktop.choose.an.icon.for", { name })} onClick={() => setIconFor(draft.key)}>
                <HabitIcon iconKey={draft.iconKey} color={draft.color} size={22} />
              </button>
              <label className="tracker-habits-editor__name">
                <input
                  type="text"
                  value={name}
                  aria-label={t("desktop.name.of.the.habit")}
                  onChange={(event) => patch(draft.key, { label: event.target.value, edited: true })}
                />
                <span className="tracker-field__hint">{draft.hidden ? t("desktop.hidden.in.tracker") : t("desktop.visible.in.tracker")}</span>
              </label>
              <label className="tracker-habits-editor__hide">
                <input type="checkbox" checked={draft.hidden} onChange={(event) => patch(draft.key, { hidden: event.target.checked })} />
                <span>{t("desktop.hide")}</span>
              </label>
              <input
                type="color"
                value={/^#[0-9a-f]{6}$/i.test(draft.color) ? draft.color : "#5f72ff"}
                aria-label={t("desktop.color.of", { name })}
                onChange={(event) => patch(draft.key, { color: event.target.value })}
              />
              <button
                type="button"
                className="tracker-icon-button tracker-icon-button--danger"
                aria-label={t("desktop.delete.habit", { name })}
                disabled={isCoreHabit(draft.key)}
                onClick={() => setDrafts((list) => list.filter((other) => other.key !== draft.key))}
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
        <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
          {t("common.cancel")}
        </button>
        <button type="button" className="modal-button" disabled={saving} onClick={() => void save()}>
          {saving ? t("common.saving") : t("desktop.habits.save")}
        </button>
      </div>
      {picking && (
        <HabitIconPicker
          habitName={draftName(t, picking)}
          color={picking.color}
          value={picking.iconKey}
          onChoose={(iconKey) => patch(picking.key, { iconKey })}
          onClose={() => setIconFor(null)}
        />
      )}
    </TrackerModal>
  );
}
