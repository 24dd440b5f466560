import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { SleepEntry } from "../model/types";
import { SLEEP_NOTE_MAX_LENGTH } from "../repository/sleep";
import { minutesClock, sleepDurationMinutes } from "../dashboard/sleepStats";
import { useDraftDialog } from "../../shell/useDraftDialog";
import { DialogFooter } from "../page/DialogFooter";
import { TrackerModal } from "../page/TrackerModal";
import type { TrackerActions } from "../page/trackerActions";
import { durationText } from "../time/timer";

const DEFAULT_BEDTIME = 23 * 60;
const DEFAULT_WAKE = 7 * 60;
const STEP = 15;

function timeMinutes(text: string): number | null {
  const match = /^(\d{1,2}):(\d{2})$/.exec(text);
  if (!match) return null;
  const [hours, minutes] = [Number(match[1]), Number(match[2])];
  return hours < 24 && minutes < 60 ? hours * 60 + minutes : null;
}

/** The night before a date: times, a duration that follows them until changed by hand, quality and a note. */
export function SleepDialog({
  date,
  title,
  stored,
  actions,
  onClose,
}: {
  date: string;
  title: string;
  stored: SleepEntry | null;
  actions: TrackerActions;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const form = useDraftDialog(
    {
      bedtime: minutesClock(stored?.bedtimeMinutes ?? DEFAULT_BEDTIME),
      wake: minutesClock(stored?.wakeMinutes ?? DEFAULT_WAKE),
      manualDuration: stored?.durationMinutes ?? null,
      quality: stored?.quality ?? 3,
      note: stored?.note ?? "",
    },
    date,
    onClose,
  );
  const { bedtime, wake, quality, note } = form.values;
  const { saving, failure } = form;
  const durationOf = (values: typeof form.values) => {
    const bedMinutes = timeMinutes(values.bedtime);
    const wakeMinutes = timeMinutes(values.wake);
    return values.manualDuration ?? (bedMinutes !== null && wakeMinutes !== null ? sleepDurationMinutes(bedMinutes, wakeMinutes) : 8 * 60);
  };
  const duration = durationOf(form.values);
  const step = (delta: number) => form.set({ manualDuration: Math.min(1440, Math.max(STEP, duration + delta)) });
  const save = () =>
    form.save((values) =>
      actions.saveSleep(date, {
        bedtimeMinutes: timeMinutes(values.bedtime),
        wakeMinutes: timeMinutes(values.wake),
        durationMinutes: durationOf(values),
        quality: values.quality,
        note: values.note.trim(),
      }),
    );

  return (
    <TrackerModal title={t("tracker.sleep.title")} eyebrow={title} onClose={form.requestClose} cardClassName="tracker-sleep">
      <div className="form-grid">
        <label className="tracker-field">
          <span className="tracker-field__label">{t("tracker.sleep.bedtime")}</span>
          <input type="time" value={bedtime} onChange={(event) => form.set({ bedtime: event.target.value })} />
        </label>
        <label className="tracker-field">
          <span className="tracker-field__label">{t("tracker.sleep.wake")}</span>
          <input type="time" value={wake} onChange={(event) => form.set({ wake: event.target.value })} />
        </label>
      </div>
      <div className="tracker-sleep__duration">
        <span className="tracker-field__label">{t("tracker.sleep.duration")}</span>
        <button type="button" aria-label={t("tracker.sleep.shorter")} disabled={duration <= STEP} onClick={() => step(-STEP)}>
          −
        </button>
        <output aria-live="polite">{durationText(duration)}</output>
        <button type="button" aria-label={t("tracker.sleep.longer")} disabled={duration >= 1440} onClick={() => step(STEP)}>
          +
        </button>
      </div>
      <div className="tracker-sleep__quality">
        <span className="tracker-field__label">{t("tracker.sleep.quality")}</span>
        <div className="tracker-intensity" role="group" aria-label={t("tracker.sleep.quality")}>
          {[1, 2, 3, 4, 5].map((value) => (
            <button key={value} type="button" aria-pressed={quality === value} onClick={() => form.set({ quality: value })}>
              {value}
            </button>
          ))}
        </div>
        <p className="tracker-sleep__scale">
          <span>{t("tracker.sleep.notRestful")}</span>
          <span>{t("tracker.sleep.veryRestful")}</span>
        </p>
      </div>
      <label className="tracker-field">
        <span className="tracker-field__label">{t("tracker.sleep.note")}</span>
        <textarea value={note} maxLength={SLEEP_NOTE_MAX_LENGTH} rows={3} onChange={(event) => form.set({ note: event.target.value })} />
        <span className="tracker-field__hint">
          {note.length}/{SLEEP_NOTE_MAX_LENGTH}
        </span>
      </label>
      <DialogFooter failure={failure}>
        {stored && (
          <button type="button" className="modal-button modal-button--danger" disabled={saving} onClick={() => void form.act(() => actions.saveSleep(date, null))}>
            {t("tracker.sleep.delete")}
          </button>
        )}
        <button type="button" className="modal-button modal-button--neutral" onClick={form.requestClose}>
          {t("common.cancel")}
        </button>
        <button
          type="button"
          className="modal-button"
          disabled={saving}
          onClick={() => void save()}
        >
          {saving ? t("common.saving") : t("common.save")}
        </button>
      </DialogFooter>
      {form.prompt}
    </TrackerModal>
  );
}
