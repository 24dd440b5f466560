import { DateRangeFields } from "../../shell/DateRangeFields";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { RANGE_PRESETS, type RangePreset } from "../stats/ranges";

export interface RangeChoice {
  preset: RangePreset;
  from: string;
  to: string;
}

export const DEFAULT_RANGE: RangeChoice = { preset: "90d", from: "", to: "" };

/** The range presets, two date fields for a custom range and Reset. */
export function RangeControls({ value, onChange }: { value: RangeChoice; onChange: (value: RangeChoice) => void }) {
  const { t, language } = useI18n();
  return (
    <div className="workout-range">
      <div className="workout-range__presets" role="group" aria-label={t("desktop.range")}>
        {RANGE_PRESETS.map((preset) => (
          <button key={preset} type="button" className={value.preset === preset ? "workout-pill is-active" : "workout-pill"} aria-pressed={value.preset === preset} onClick={() => onChange({ ...value, preset })}>
            {preset}
          </button>
        ))}
      </div>
      <DateRangeFields
        startLabel={t("desktop.from")}
        endLabel={t("desktop.to")}
        start={value.from}
        end={value.to}
        language={language}
        onStart={(from) => onChange({ ...value, from })}
        onEnd={(to) => onChange({ ...value, to })}
      />
      <button type="button" className="btn-secondary" onClick={() => onChange({ ...value, from: "", to: "" })}>
        {t("desktop.reset")}
      </button>
    </div>
  );
}
