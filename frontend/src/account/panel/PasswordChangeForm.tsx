import { useEffect, useState, type FormEvent } from "react";
import { changePassword, type PasswordChangeExtras } from "../accountApi";
import { KEYCHAIN_KEYS, keychainDelete } from "../keychain";
import { fetchAccountProfile, type AccountProfile } from "../profile";
import { tokenForRequest } from "../session";
import { errorCodeAndMessage } from "../signInErrors";
import { LabeledInput } from "../LabeledInput";

/** Computes the sync key's re-wrap for a new password (supplied by the sync layer). */
export type KeyUpdateFor = (oldPassword: string, newPassword: string, profile: AccountProfile) => Promise<unknown>;

const COMPROMISED_DONE =
  "✓ Password aggiornata. La sincronizzazione è sospesa: apri Gestisci Sync → Chiave per recuperare i dati e ripartire con una chiave nuova.";

export function PasswordChangeForm({ accessToken, keyUpdateFor }: { accessToken: string; keyUpdateFor?: KeyUpdateFor }) {
  const [profile, setProfile] = useState<AccountProfile | null>(null);
  const [current, setCurrent] = useState("");
  const [next, setNext] = useState("");
  const [confirmation, setConfirmation] = useState("");
  const [compromised, setCompromised] = useState<boolean | null>(null);
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<{ error: boolean; text: string } | null>(null);

  useEffect(() => {
    tokenForRequest(accessToken)
      .then(fetchAccountProfile)
      .then(setProfile, () => setProfile(null));
  }, [accessToken]);

  const protocol2 = profile !== null && profile.syncProtocolVersion === 2;
  const asksCompromise = protocol2 && profile?.syncKeyOrigin === "LEGACY";

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    const fail = (text: string) => setMessage({ error: true, text });
    if ([...next].length < 8) return fail("La nuova password deve avere almeno 8 caratteri.");
    if (next !== confirmation) return fail("Le password non coincidono.");
    if (asksCompromise && compromised === null) return fail("Indica se la password attuale potrebbe essere stata compromessa.");
    setBusy(true);
    setMessage(null);
    try {
      const extras: PasswordChangeExtras = {};
      if (protocol2 && compromised !== true && profile?.hasPasswordWrap && keyUpdateFor)
        extras.syncKeyUpdate = await keyUpdateFor(current, next, profile);
      if (asksCompromise) extras.compromised = compromised === true;
      await changePassword(await tokenForRequest(accessToken), current, next, extras);
      if (protocol2) await keychainDelete(KEYCHAIN_KEYS.syncPassword);
      setMessage({ error: false, text: compromised === true ? COMPROMISED_DONE : "✓ Password aggiornata." });
      setCurrent("");
      setNext("");
      setConfirmation("");
      setCompromised(null);
    } catch (failure) {
      const { code, message: text } = errorCodeAndMessage(failure);
      if (code === "WRONG_PASSWORD") fail("Password attuale non corretta.");
      else if (code === "KEY_ID_MISMATCH") fail("La chiave di sincronizzazione è cambiata nel frattempo. Riprova.");
      else fail(text || "Errore durante il cambio password.");
    } finally {
      setBusy(false);
    }
  };

  return (
    <form className="stack-form account-form" onSubmit={(event) => void submit(event)}>
      <LabeledInput label="Password attuale" name="currentPassword" type="password" autoComplete="current-password" value={current} onValue={setCurrent} />
      <LabeledInput label="Nuova password" name="newPassword" type="password" autoComplete="new-password" placeholder="Nuova password (min. 8 caratteri)" value={next} onValue={setNext} />
      <LabeledInput label="Conferma nuova password" name="newPasswordConfirmation" type="password" autoComplete="new-password" placeholder="Ripeti nuova password" value={confirmation} onValue={setConfirmation} />
      {asksCompromise && (
        <fieldset className="account-question">
          <legend>La password attuale potrebbe essere stata compromessa?</legend>
          <p className="account-hint">
            I dati già sincronizzati sono cifrati con una chiave legata alla vecchia password. Se è compromessa, la
            sincronizzazione verrà sospesa finché non la riavvii con una chiave nuova.
          </p>
          {[true, false].map((answer) => (
            <label key={String(answer)}>
              <input type="radio" name="compromised" checked={compromised === answer} onChange={() => setCompromised(answer)} />
              {answer ? "Sì" : "No"}
            </label>
          ))}
        </fieldset>
      )}
      <button type="submit" className="btn-primary" disabled={busy}>
        {busy ? "Salvataggio..." : "Aggiorna password"}
      </button>
      {message && (
        <p className={message.error ? "account-error" : "account-notice"} role={message.error ? "alert" : "status"}>
          {message.text}
        </p>
      )}
    </form>
  );
}
