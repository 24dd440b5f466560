import { useState, type FormEvent } from "react";
import { AuthenticatorCodeInput } from "../LabeledInput";

/** The second step: the six-digit code of the authenticator app. */
export function TwoFactorStep({
  busy,
  onSubmit,
  onBack,
}: {
  busy: boolean;
  onSubmit: (code: string) => void;
  onBack: () => void;
}) {
  const [code, setCode] = useState("");
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (code.length === 6 && !busy) onSubmit(code);
  };
  return (
    <form className="stack-form account-form" onSubmit={submit}>
      <p className="account-step">Passaggio 2 di 2</p>
      <p className="account-hint">
        Il tuo account ha l'autenticazione a due fattori attiva. Inserisci il codice dalla tua app authenticator.
      </p>
      <AuthenticatorCodeInput value={code} onValue={setCode} autoFocus />
      <button type="submit" className="btn-primary account-submit" disabled={busy || code.length !== 6}>
        {busy ? "Verifica..." : "Verifica e accedi"}
      </button>
      <button type="button" className="account-link" onClick={onBack} disabled={busy}>
        Torna al login
      </button>
    </form>
  );
}
