import { daysInMonth } from "../../shell/dates";

export interface DateRange {
  from: string;
  to: string;
}

const pad = (value: number) => String(value).padStart(2, "0");

/** A month (1 to 12) of a year, or the whole year for any other month. */
export function periodRange(year: number, month?: number | null): DateRange {
  const y = String(year).padStart(4, "0");
  if (typeof month === "number" && Number.isInteger(month) && month >= 1 && month <= 12) {
    return { from: `${y}-${pad(month)}-01`, to: `${y}-${pad(month)}-${pad(daysInMonth(year, month))}` };
  }
  return { from: `${y}-01-01`, to: `${y}-12-31` };
}
