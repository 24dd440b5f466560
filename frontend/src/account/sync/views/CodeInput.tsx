/** A field for a six-digit code: other characters are dropped as typed. */
export function SixDigitInput({ label, value, onValue, name }: { label: string; value: string; onValue: (code: string) => void; name: string }) {
  return (
    <label>
      <span>{label}</span>
      <input name={name} inputMode="numeric" autoComplete="one-time-code" value={value} onChange={(event) => onValue(event.target.value.replace(/\D/g, "").slice(0, 6))} />
    </label>
  );
}
