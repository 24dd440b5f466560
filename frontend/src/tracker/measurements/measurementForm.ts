// The entry form: one text per column and, for each pair, the "right equals left" flag.
import { decimalOrNull, isUnreadableDecimal } from "../../shell/decimal";
import { numberText } from "../days/dayForm";
import { METRICS, MEASUREMENT_COLUMNS, isPaired, type MeasurementColumn, type MeasurementEntry, type MetricKey } from "./metrics";

export interface MeasurementForm {
  texts: Record<MeasurementColumn, string>;
  linked: Partial<Record<MetricKey, boolean>>;
}

export function formFromEntry(entry: MeasurementEntry | null, decimalSeparator = "."): MeasurementForm {
  const texts = Object.fromEntries(
    MEASUREMENT_COLUMNS.map((column) => [column, numberText(entry?.values[column] ?? null, decimalSeparator)]),
  ) as Record<MeasurementColumn, string>;
  const linked: Partial<Record<MetricKey, boolean>> = {};
  for (const metric of METRICS.filter(isPaired)) {
    const [left, right] = metric.columns;
    const rightValue = entry?.values[right] ?? null;
    linked[metric.key] = rightValue === null || rightValue === (entry?.values[left] ?? null);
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

export function unreadableColumns(form: MeasurementForm): MeasurementColumn[] {
  return MEASUREMENT_COLUMNS.filter((column) => isUnreadableDecimal(form.texts[column]));
}

/** The values to store: numbers read with a comma or a point; a linked right value equals the left one. */
export function valuesFromForm(form: MeasurementForm): MeasurementEntry["values"] {
  const values = Object.fromEntries(MEASUREMENT_COLUMNS.map((column) => [column, decimalOrNull(form.texts[column])])) as MeasurementEntry["values"];
  for (const metric of METRICS.filter(isPaired)) {
    if (form.linked[metric.key]) values[metric.columns[1]] = values[metric.columns[0]];
  }
  return values;
}
