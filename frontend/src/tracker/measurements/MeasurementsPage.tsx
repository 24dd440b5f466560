import { useMemo, useState } from "react";
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { errorText } from "../../shell/errorText";
import { todayText } from "../../shell/dates";
import { shortDateTime } from "../../shell/format";
import { DashboardMode } from "./DashboardMode";
import { EntryMode } from "./EntryMode";
import { ListMode } from "./ListMode";
import { numberTextsAlike } from "../../shell/formDraft";
import { typedNumber } from "../../shell/numberReader";
import { useLeaveGuard } from "../../shell/leaveGuard";
import { useFormDraft } from "../../shell/useFormDraft";
import { formFromEntry, unreadableColumns, valuesFromForm, type MeasurementForm } from "./measurementForm";
import { MEASUREMENT_MESSAGES, dropMeasurement, replaceMeasurement, useMeasurements } from "./measurementsStore";
import { deleteMeasurementEntry, saveMeasurementEntry } from "./repository";
import { MEASUREMENT_COLUMNS } from "./metrics";
import "../styles/measurements.css";

type Mode = "entry" | "dashboard" | "list";

/** The form as the draft holds it: one field per column, and the pairs' flags together. */
type MeasurementDraft = MeasurementForm["texts"] & { linked: MeasurementForm["linked"] };
const toDraft = (form: MeasurementForm): MeasurementDraft => ({ ...form.texts, linked: form.linked });
const fromDraft = ({ linked, ...texts }: MeasurementDraft): MeasurementForm => ({ texts, linked });

/** Body measurements: entry with the body figure, the trend dashboard and the list. */
export default function MeasurementsPage() {
  const shell = useShell();
  const { t, locale, language } = useI18n();
  const { entries, loaded } = useMeasurements();
  const sameMeasurement = useMemo(() => numberTextsAlike<MeasurementDraft>(MEASUREMENT_COLUMNS, (text) => typedNumber(text, language)), [language]);
  const rowOf = (date: string) => entries.find((entry) => entry.date === date) ?? null;
  const [mode, setMode] = useState<Mode>("entry");
  const [date, setDate] = useState(todayText);
  const row = rowOf(date);
  // The date's stored row, with what the user typed over it; another date starts afresh.
  const draft = useFormDraft(toDraft(formFromEntry(row, language)), date, sameMeasurement);
  const form = fromDraft(draft.values);
  const dirty = draft.dirty;
  useLeaveGuard(draft.hasChanges);
  const [saving, setSaving] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);

  const load = (next: string) => {
    setDate(next);
    if (next === date) draft.discard();
    setFailure(null);
  };

  const save = async () => {
    if (unreadableColumns(fromDraft(draft.current()), language).length > 0) {
      setFailure(t("measurements.invalid"));
      return;
    }
    setSaving(true);
    setFailure(null);
    try {
      await draft.save((values) =>
        shell.runWrite({
          write: () => saveMeasurementEntry({ date, values: valuesFromForm(fromDraft(values), language) }),
          syncModule: "measurements",
          after: replaceMeasurement,
          failureMessage: MEASUREMENT_MESSAGES.save,
          rethrow: true,
        }),
      );
    } catch (error) {
      setFailure(errorText(error));
    } finally {
      setSaving(false);
    }
  };

  const remove = async (removed: string) => {
    await shell.runWrite({
      write: () => deleteMeasurementEntry(removed),
      syncModule: "measurements",
      after: () => dropMeasurement(removed),
      failureMessage: MEASUREMENT_MESSAGES.delete,
      rethrow: true,
    });
    if (removed === date) load(todayText());
  };

  const lastSaved = row ? shortDateTime(locale, row.updatedAt) : null;
  const status =
    mode === "entry"
      ? dirty
        ? t("measurements.unsaved")
        : lastSaved
          ? t("measurements.lastSaved", { date: lastSaved })
          : t("measurements.noSaved")
      : entries.length > 0
        ? t("measurements.available", { count: entries.length })
        : t("measurements.noSaved");
  const modes: [Mode, string][] = [
    ["entry", t("measurements.mode.entry")],
    ["dashboard", t("measurements.mode.dashboard")],
    ["list", t("measurements.mode.list")],
  ];

  return (
    <section className="measurements-page">
      <header className="measurements-page__head">
        <div>
          <p className="eyebrow">{t("measurements.eyebrow")}</p>
          <h1>{t("measurements.title")}</h1>
          <p className={`measurements-page__status${dirty && mode === "entry" ? " is-dirty" : ""}`} role="status">
            {status}
          </p>
        </div>
        <div className="tracker-page__modes" role="tablist" aria-label={t("measurements.modeLabel")}>
          {modes.map(([id, label]) => (
            <button key={id} type="button" role="tab" aria-selected={mode === id} className={`tracker-mode${mode === id ? " is-active" : ""}`} onClick={() => setMode(id)}>
              {label}
            </button>
          ))}
        </div>
      </header>
      <div role="tabpanel">
        {mode === "entry" && (
          <EntryMode
            date={date}
            form={form}
            saving={saving}
            ready={loaded}
            failure={failure}
            onDate={load}
            onForm={(next) => draft.set(toDraft(next))}
            onSave={() => void save()}
          />
        )}
        {mode === "dashboard" && <DashboardMode entries={entries} />}
        {mode === "list" && (
          <ListMode
            entries={entries}
            onEdit={(entry) => {
              load(entry.date);
              setMode("entry");
            }}
            onDelete={remove}
          />
        )}
      </div>
    </section>
  );
}
