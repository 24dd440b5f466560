import { useI18n } from "../../../shell/i18n/LanguageProvider";

export const ROUTINE_COLORS = ["#4fd37b", "#4784ff", "#f0a23b", "#e56262", "#38c2d0", "#a990ff", "#f179a8", "#c7d36f"] as const;

/** The eight routine colours as a radio group. */
export function ColorSwatches({ value, onChange }: { value: string; onChange: (color: string) => void }) {
  const { t } = useI18n();
  return (
    <div className="workout-swatches" role="radiogroup" aria-label={t("desktop.color")}>
      {ROUTINE_COLORS.map((color) => (
        <button
          key={color}
          type="button"
          role="radio"
          aria-checked={value === color}
          aria-label={t("desktop.color.named", { color })}
          className={value === color ? "workout-swatch is-active" : "workout-swatch"}
          style={{ background: color }}
          onClick={() => onChange(color)}
        />
      ))}
    </div>
  );
}

