import { NumberInput } from "../../shell/NumberInput";

/** A labelled field for a typed number; an unreadable text is flagged, never saved. */
export function NumberField({
  label,
  field = label,
  value,
  onChange,
  readOnly = false,
  disabled = false,
  hint,
  placeholder,
  className = "",
}: {
  label: string;
  /** The field's name in a message about its text, when the label alone does not say it. */
  field?: string;
  value: string;
  onChange: (value: string) => void;
  readOnly?: boolean;
  disabled?: boolean;
  hint?: string;
  placeholder?: string;
  className?: string;
}) {
  return (
    <label className={`tracker-field ${className}`.trim()}>
      <span className="tracker-field__label">{label}</span>
      <NumberInput field={field} value={value} placeholder={placeholder} readOnly={readOnly} disabled={disabled} onChange={onChange} />
      {hint && <span className="tracker-field__hint">{hint}</span>}
    </label>
  );
}
