// The sync window: dated rows older than three calendar months are neither pushed nor applied.
export const SYNC_CUTOFF_MONTHS = 3;

/** The date three calendar months before `now` (a day the month lacks rolls over), UTC, yyyy-mm-dd. */
export function cutoffDate(now: Date = new Date()): string {
  const date = new Date(now.getTime());
  date.setUTCMonth(date.getUTCMonth() - SYNC_CUTOFF_MONTHS);
  return date.toISOString().slice(0, 10);
}

const QUARTER_ENDS: Record<number, string> = { 1: "03-31", 2: "06-30", 3: "09-30", 4: "12-31" };

/** The date that places a pulled row in the window: its date, day of the workout, or its quarter's last day. */
export function rowDate(table: string, row: Record<string, unknown>): string | null {
  if (typeof row.date === "string" && row.date) return row.date;
  if (typeof row.performed_on === "string" && row.performed_on) return row.performed_on;
  if (table === "quarter_goals" && typeof row.year === "number") {
    const end = QUARTER_ENDS[Number(row.quarter)] ?? QUARTER_ENDS[4];
    return `${String(row.year).padStart(4, "0")}-${end}`;
  }
  return null;
}
