import { DatePicker } from "./DatePicker";

/** A start and an end date field; neither offers a day that would put the end before the start. */
export function DateRangeFields({
  startLabel,
  endLabel,
  start,
  end,
  language,
  onStart,
  onEnd,
}: {
  startLabel: string;
  endLabel: string;
  start: string;
  end: string;
  language: string;
  onStart: (value: string) => void;
  onEnd: (value: string) => void;
}) {
  return (
    <>
      <DatePicker label={startLabel} language={language} value={start} max={end || undefined} onChange={onStart} />
      <DatePicker label={endLabel} language={language} value={end} min={start || undefined} onChange={onEnd} />
    </>
  );
}
