import { useState, type FormEvent } from "react";
import { forgotPassword } from "../accountApi";
import { LabeledInput } from "../LabeledInput";

/** Asks the service for a reset link; the answer reads the same whether or not the address exists. */
export function ForgotPasswordForm({ onBack }: { onBack: () => void }) {
  const [email, setEmail] = useState("");
  const [sending, setSending] = useState(false);
  const [sent, setSent] = useState(false);
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!email.trim() || sending) return;
    setSending(true);
    try {
      await forgotPassword(email.trim());
    } catch {
      // the confirmation never tells whether the address is registered
    }
    setSending(false);
    setSent(true);
  };
  if (sent)
    return (
      <div className="stack-form account-form">
        <p className="account-notice" role="status">
          Se l'email è registrata, riceverai un link a breve.
        </p>
        <button type="button" className="account-link" onClick={onBack}>
          Torna al login
        </button>
      </div>
    );
  return (
    <form className="stack-form account-form" onSubmit={(event) => void submit(event)}>
      <p className="account-hint">Inserisci la tua email e ti invieremo un link per reimpostare la password.</p>
      <LabeledInput label="Email" name="resetEmail" type="email" autoComplete="email" value={email} onValue={setEmail} />
      <button type="submit" className="btn-primary account-submit" disabled={sending || !email.trim()}>
        {sending ? "Invio in corso..." : "Invia link di reset"}
      </button>
      <button type="button" className="account-link" onClick={onBack}>
        Torna al login
      </button>
    </form>
  );
}
