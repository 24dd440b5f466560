import { useEffect, useState } from "react";
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { errorText } from "../../shell/errorText";
import { todayText } from "../../shell/dates";
import { shortDateTime } from "../../shell/format";
import { DashboardMode } from "./DashboardMode";
import { EntryMode } from "./EntryMode";
import { ListMode } from "./ListMode";
import { formFromEntry, unreadableColumns, valuesFromForm, type MeasurementForm } from "./measurementForm";
import { MEASUREMENT_MESSAGES, dropMeasurement, replaceMeasurement, useMeasurements } from "./measurementsStore";
import { deleteMeasurementEntry, saveMeasurementEntry } from "./repository";
import type { MeasurementEntry } from "./metrics";
import "../styles/measurements.css";

type Mode = "entry" | "dashboard" | "list";

/** Body measurements: entry with the body figure, the trend dashboard and the list. */
export default function MeasurementsPage() {
  const shell = useShell();
  const { t, locale, language } = useI18n();
  const { entries, loaded } = useMeasurements();
  const rowOf = (date: string) => entries.find((entry) => entry.date === date) ?? null;
  const [mode, setMode] = useState<Mode>("entry");
  const [date, setDate] = useState(todayText);
  const [form, setForm] = useState<MeasurementForm>(() => formFromEntry(rowOf(todayText()), language));
  const [dirty, setDirty] = useState(false);
  const [saving, setSaving] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const row = rowOf(date);

  // The stored row fills an untouched form once the rows arrive or change.
  useEffect(() => {
    if (!dirty) setForm(formFromEntry(row, language));
  }, [row, dirty, language]);

  const load = (next: string, entry: MeasurementEntry | null) => {
    setDate(next);
    setForm(formFromEntry(entry, language));
    setDirty(false);
    setFailure(null);
  };

  const save = async () => {
    if (unreadableColumns(form, language).length > 0) {
      setFailure(t("measurements.invalid"));
      return;
    }
    setSaving(true);
    setFailure(null);
    try {
      await shell.runWrite({
        write: () => saveMeasurementEntry({ date, values: valuesFromForm(form, language) }),
        syncModule: "measurements",
        after: replaceMeasurement,
        failureMessage: MEASUREMENT_MESSAGES.save,
        rethrow: true,
      });
      setDirty(false);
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
    if (removed === date) load(todayText(), rowOf(todayText()));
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
            onDate={(next) => load(next, rowOf(next))}
            onForm={(next) => {
              setForm(next);
              setDirty(true);
            }}
            onSave={() => void save()}
          />
        )}
        {mode === "dashboard" && <DashboardMode entries={entries} />}
        {mode === "list" && (
          <ListMode
            entries={entries}
            onEdit={(entry) => {
              load(entry.date, entry);
              setMode("entry");
            }}
            onDelete={remove}
          />
        )}
      </div>
    </section>
  );
}
