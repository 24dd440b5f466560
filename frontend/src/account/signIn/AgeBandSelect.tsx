import { useI18n } from "../../shell/i18n/LanguageProvider";
import { AGE_BANDS, type AgeBand } from "../agePolicy";

/** The age select: a disabled first choice asking for a band, then the three bands. */
export function AgeBandSelect({
  value,
  disabled,
  onChange,
  id,
}: {
  value: AgeBand | "";
  disabled?: boolean;
  onChange: (band: AgeBand) => void;
  id: string;
}) {
  const { t } = useI18n();
  return (
    <label htmlFor={id}>
      <span>{t("age.label")}</span>
      <select id={id} value={value} disabled={disabled} onChange={(event) => onChange(event.target.value as AgeBand)}>
        <option value="" disabled>
          {t("age.choose")}
        </option>
        {AGE_BANDS.map((band) => (
          <option key={band} value={band}>
            {t(`age.${band}`)}
          </option>
        ))}
      </select>
    </label>
  );
}
