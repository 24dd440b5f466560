import type { InputHTMLAttributes } from "react";

/** A labelled text field whose `onValue` gets the typed text. */
export function LabeledInput({
  label,
  onValue,
  ...input
}: { label: string; onValue: (value: string) => void } & Omit<InputHTMLAttributes<HTMLInputElement>, "onChange">) {
  return (
    <label>
      <span>{label}</span>
      <input {...input} onChange={(event) => onValue(event.target.value)} />
    </label>
  );
}

/** The six-digit field of an authenticator code: other characters are dropped as typed. */
export function AuthenticatorCodeInput({ value, onValue, name = "totp", autoFocus }: { value: string; onValue: (code: string) => void; name?: string; autoFocus?: boolean }) {
  return (
    <LabeledInput
      label="Codice autenticatore"
      name={name}
      inputMode="numeric"
      autoComplete="one-time-code"
      autoFocus={autoFocus}
      value={value}
      onValue={(typed) => onValue(typed.replace(/\D/g, "").slice(0, 6))}
    />
  );
}
