import { useId } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { isUnreadableDecimal } from "../../shell/decimal";

/** A text field for a typed number (comma or point); an unreadable text is flagged, never saved. */
export function NumberField({
  label,
  value,
  onChange,
  readOnly = false,
  disabled = false,
  hint,
  placeholder,
  className = "",
}: {
  label: string;
  value: string;
  onChange: (value: string) => void;
  readOnly?: boolean;
  disabled?: boolean;
  hint?: string;
  placeholder?: string;
  className?: string;
}) {
  const { t } = useI18n();
  const id = useId();
  const invalid = isUnreadableDecimal(value);
  return (
    <label className={`tracker-field ${className}`.trim()} htmlFor={id}>
      <span className="tracker-field__label">{label}</span>
      <input
        id={id}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        value={value}
        placeholder={placeholder}
        readOnly={readOnly}
        disabled={disabled}
        aria-invalid={invalid || undefined}
        aria-describedby={invalid ? `${id}-error` : undefined}
        onChange={(event) => onChange(event.target.value)}
      />
      {hint && <span className="tracker-field__hint">{hint}</span>}
      {invalid && (
        <span className="tracker-field__error" id={`${id}-error`} role="alert">
          {t("tracker.numberInvalid")}
        </span>
      )}
    </label>
  );
}
