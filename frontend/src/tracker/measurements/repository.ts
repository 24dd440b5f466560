import { nowIso, openRepositoryDatabase, recordDeletion } from "../../data";
import { wholeRowUpsert } from "../../data/repository-helpers";
import { numberOrNull, text, type Row } from "../repository/rows";
import { MEASUREMENT_COLUMNS, type MeasurementEntry } from "./metrics";

const toEntry = (row: Row): MeasurementEntry => ({
  date: text(row.date),
  values: Object.fromEntries(MEASUREMENT_COLUMNS.map((column) => [column, numberOrNull(row[column])])) as MeasurementEntry["values"],
  updatedAt: text(row.updated_at),
});

/** Every row, newest date first. */
export async function loadMeasurementEntries(): Promise<MeasurementEntry[]> {
  const database = await openRepositoryDatabase();
  const rows = await database.select<Row>(`SELECT date, ${MEASUREMENT_COLUMNS.join(", ")}, updated_at FROM measurement_entries ORDER BY date DESC`);
  return rows.map(toEntry);
}

/** Stores the date's row whole (missing values as NULL); returns it as stored. */
export async function saveMeasurementEntry(entry: Omit<MeasurementEntry, "updatedAt">): Promise<MeasurementEntry> {
  const database = await openRepositoryDatabase();
  const stored: MeasurementEntry = {
    date: entry.date,
    values: Object.fromEntries(
      MEASUREMENT_COLUMNS.map((column) => {
        const value = entry.values[column];
        return [column, typeof value === "number" && Number.isFinite(value) ? value : null];
      }),
    ) as MeasurementEntry["values"],
    updatedAt: nowIso(),
  };
  const columns = ["date", ...MEASUREMENT_COLUMNS, "updated_at"];
  await database.execute(wholeRowUpsert("measurement_entries", columns, "date"), [
    stored.date,
    ...MEASUREMENT_COLUMNS.map((column) => stored.values[column]),
    stored.updatedAt,
  ]);
  return stored;
}

export async function deleteMeasurementEntry(date: string): Promise<void> {
  const database = await openRepositoryDatabase();
  await recordDeletion(database, "measurement_entries", date);
  await database.execute("DELETE FROM measurement_entries WHERE date = $1", [date]);
}
