import { useId, type InputHTMLAttributes } from "react";
import { useNumberReader } from "./useNumberReader";

type NumberInputProps = Omit<InputHTMLAttributes<HTMLInputElement>, "type" | "value" | "onChange" | "inputMode"> & {
  /** The field's name as the form shows it: the message of an unreadable text names it. */
  field: string;
  value: string;
  onChange: (text: string) => void;
};

/**
 * A text field for a typed number in the interface language's form ("2.000,50" in Italian);
 * a text that cannot be read is flagged at once with a message naming the field.
 */
export function NumberInput({ field, value, onChange, ...rest }: NumberInputProps) {
  const reader = useNumberReader();
  const id = useId();
  const problem = reader.problem(field, value);
  return (
    <>
      <input
        {...rest}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        value={value}
        aria-invalid={problem === null ? rest["aria-invalid"] : true}
        aria-describedby={problem === null ? rest["aria-describedby"] : `${id}-problem`}
        onChange={(event) => onChange(event.target.value)}
      />
      {problem !== null && (
        <span id={`${id}-problem`} className="number-problem" role="alert">
          {problem}
        </span>
      )}
    </>
  );
}
