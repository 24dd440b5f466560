// The entry form: one text per column and, for each pair, the "right equals left" flag.
import type { AppLanguage } from "../../shell/i18n/language";
import { isUnreadableNumber, numberText, typedNumber } from "../../shell/numberReader";
import { METRICS, MEASUREMENT_COLUMNS, isPaired, type MeasurementColumn, type MeasurementEntry, type MetricKey } from "./metrics";

export interface MeasurementForm {
  texts: Record<MeasurementColumn, string>;
  linked: Partial<Record<MetricKey, boolean>>;
}

/** The stored row as the form shows it; a linked right field shows the left value it will take. */
export function formFromEntry(entry: MeasurementEntry | null, language: AppLanguage): MeasurementForm {
  const texts = Object.fromEntries(
    MEASUREMENT_COLUMNS.map((column) => [column, numberText(entry?.values[column] ?? null, language)]),
  ) as Record<MeasurementColumn, string>;
  const linked: Partial<Record<MetricKey, boolean>> = {};
  for (const metric of METRICS.filter(isPaired)) {
    const [left, right] = metric.columns;
    const rightValue = entry?.values[right] ?? null;
    linked[metric.key] = rightValue === null || rightValue === (entry?.values[left] ?? null);
    if (linked[metric.key]) texts[right] = texts[left];
  }
  return { texts, linked };
}

/** The column whose field a change edits; with the flag on, the right one follows the left one. */
export function changeText(form: MeasurementForm, column: MeasurementColumn, text: string): MeasurementForm {
  const texts = { ...form.texts, [column]: text };
  for (const metric of METRICS.filter(isPaired)) {
    if (form.linked[metric.key] && metric.columns[0] === column) texts[metric.columns[1]] = text;
  }
  return { ...form, texts };
}

/** Switching the flag on copies the left value to the right. */
export function setLinked(form: MeasurementForm, key: MetricKey, linked: boolean): MeasurementForm {
  const metric = METRICS.find((candidate) => candidate.key === key);
  if (!metric || !isPaired(metric)) return form;
  const texts = linked ? { ...form.texts, [metric.columns[1]]: form.texts[metric.columns[0]] } : form.texts;
  return { texts, linked: { ...form.linked, [key]: linked } };
}

export function unreadableColumns(form: MeasurementForm, language: AppLanguage): MeasurementColumn[] {
  return MEASUREMENT_COLUMNS.filter((column) => isUnreadableNumber(form.texts[column], language));
}

/** The values to store, read in the interface language; a linked right value equals the left one. */
export function valuesFromForm(form: MeasurementForm, language: AppLanguage): MeasurementEntry["values"] {
  const values = Object.fromEntries(MEASUREMENT_COLUMNS.map((column) => [column, typedNumber(form.texts[column], language)])) as MeasurementEntry["values"];
  for (const metric of METRICS.filter(isPaired)) {
    if (form.linked[metric.key]) values[metric.columns[1]] = values[metric.columns[0]];
  }
  return values;
}
