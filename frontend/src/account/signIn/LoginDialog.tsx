import { useEffect, useRef, useState, type FormEvent, type ReactNode } from "react";
import logoUrl from "../../assets/kelvara-logo-on-dark.png";
import { PRIVACY_URL } from "../../build-settings";
import { openUrl } from "../../host";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { ModalPortal } from "../../shell/ModalPortal";
import { login, loginWithApple, loginWithGoogle, register, type AppleCredential, type SignInAnswer } from "../accountApi";
import { ageSafeUrl, saveSelfDeclaredAgeBand, type AgeBand, type AgeDeclaration } from "../agePolicy";
import { passwordMeetsRules } from "../passwordRules";
import { fetchAccountProfile } from "../profile";
import { isSignInCancellation, startAppleSignIn, startGoogleSignIn } from "../providers";
import { errorCodeAndMessage, isTwoFactorFailure, signInErrorMessage } from "../signInErrors";
import { AgeBandSelect } from "./AgeBandSelect";
import { ForgotPasswordForm } from "./ForgotPasswordForm";
import { PasswordRulesList } from "./PasswordRulesList";
import { TwoFactorStep } from "./TwoFactorStep";
import "../account.css";
import { LabeledInput } from "../LabeledInput";

type Mode = "login" | "register" | "forgot";
type Provider = "google" | "apple";
type Pending =
  | { provider: "password"; email: string; password: string }
  | { provider: "google"; idToken: string }
  | { provider: "apple"; credential: AppleCredential };

export interface SignInOptions {
  syncMfaVerified: boolean;
}

export interface LoginDialogProps {
  onSuccess: (userId: string, email: string, accessToken: string, password: string, options: SignInOptions) => void;
  onDismiss: () => void;
}

const PROVIDER_NAMES: Record<Provider, string> = { google: "Google", apple: "Apple" };
const HEADLINES: Record<Mode, string> = { login: "Bentornato.", register: "Crea il tuo account.", forgot: "Reimposta la password." };

export function LoginDialog({ onSuccess, onDismiss }: LoginDialogProps) {
  const { t } = useI18n();
  const [mode, setMode] = useState<Mode>("login");
  const [band, setBand] = useState<AgeBand | "">("");
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [confirmation, setConfirmation] = useState("");
  const [name, setName] = useState("");
  const [busy, setBusy] = useState(false);
  // Each failure is a new value, so the same text shown twice still brings it back into view.
  const [shownError, setShownError] = useState<{ text: string } | null>(null);
  const setError = (text: string | null) => setShownError(text === null ? null : { text });
  const error = shownError?.text ?? null;
  const errorRef = useRef<HTMLParagraphElement>(null);
  const [pending, setPending] = useState<Pending | null>(null);

  const bandAllowsRegistration = band === "16to17" || band === "adult";
  const declaration = (): AgeDeclaration | undefined =>
    mode === "register" && bandAllowsRegistration ? { band: band as AgeBand, source: "self_declared" } : undefined;

  const switchMode = (next: Mode) => {
    setMode(next);
    setError(null);
    setPending(null);
  };

  const finish = (answer: SignInAnswer, sessionEmail: string, typedPassword: string, twoFactorEntered: boolean) =>
    onSuccess(answer.userId, sessionEmail, answer.accessToken, typedPassword, {
      syncMfaVerified: twoFactorEntered || answer.syncMfaVerified === true,
    });

  /** A provider's sign-in: the session's address, else the account profile's, so the card can show it at once. */
  const finishWithProvider = async (answer: SignInAnswer, twoFactorEntered: boolean) => {
    const address = answer.email?.trim() || (await fetchAccountProfile(answer.accessToken).then((profile) => profile.email, () => ""));
    finish(answer, address, "", twoFactorEntered);
  };

  const run = async (action: () => Promise<void>) => {
    setBusy(true);
    setError(null);
    try {
      await action();
    } finally {
      setBusy(false);
    }
  };

  const submitLogin = (event: FormEvent) => {
    event.preventDefault();
    const trimmedEmail = email.trim();
    const trimmedPassword = password.trim();
    if (!trimmedEmail || !trimmedPassword) return setError("Inserisci email e password.");
    void run(async () => {
      try {
        const answer = await login(trimmedEmail, trimmedPassword);
        const totpEnabled = await fetchAccountProfile(answer.accessToken).then((profile) => profile.totpEnabled, () => false);
        if (totpEnabled) return setPending({ provider: "password", email: trimmedEmail, password: trimmedPassword });
        finish(answer, trimmedEmail, trimmedPassword, false);
      } catch (failure) {
        if (isTwoFactorFailure(failure)) setPending({ provider: "password", email: trimmedEmail, password: trimmedPassword });
        else setError(signInErrorMessage(failure, "Accesso non riuscito.", t));
      }
    });
  };

  const submitRegister = (event: FormEvent) => {
    event.preventDefault();
    const chosen = declaration();
    if (!chosen) return;
    const trimmedEmail = email.trim();
    const trimmedPassword = password.trim();
    if (!trimmedEmail || !trimmedPassword) return setError("Inserisci email e password.");
    if (password !== confirmation) return setError("Le password non coincidono.");
    if (!passwordMeetsRules(trimmedPassword)) return setError("La password non soddisfa i requisiti richiesti.");
    void run(async () => {
      try {
        const answer = await register(trimmedEmail, trimmedPassword, name.trim() || undefined, chosen);
        finish(answer, trimmedEmail, trimmedPassword, false);
      } catch (failure) {
        const { code, message } = errorCodeAndMessage(failure);
        if (code === "EMAIL_TAKEN" || message === "EMAIL_TAKEN") setError("Email già registrata. Prova ad accedere.");
        else if (code === "DEVICE_ALREADY_REGISTERED" || message === "DEVICE_ALREADY_REGISTERED")
          setError("Account già esistente associato a questo dispositivo. Prova ad accedere.");
        else setError(signInErrorMessage(failure, "Registrazione non riuscita.", t));
      }
    });
  };

  const providerSignIn = (provider: Provider) => {
    if (busy || (mode === "register" && !bandAllowsRegistration)) return;
    const chosen = declaration();
    void run(async () => {
      let credential: Pending | null = null;
      try {
        if (provider === "google") {
          credential = { provider, idToken: await startGoogleSignIn() };
          await finishWithProvider(await loginWithGoogle(credential.idToken, undefined, chosen), false);
        } else {
          credential = { provider, credential: await startAppleSignIn() };
          await finishWithProvider(await loginWithApple(credential.credential, undefined, chosen), false);
        }
      } catch (failure) {
        if (errorCodeAndMessage(failure).code === "AGE_DECLARATION_REQUIRED") {
          setMode("register");
          setError(t("age.registrationRequired"));
        } else if (isTwoFactorFailure(failure) && credential) {
          setPending(credential);
        } else if (!isSignInCancellation(failure)) {
          setError(signInErrorMessage(failure, `Accesso ${PROVIDER_NAMES[provider]} non riuscito.`, t));
        }
      }
    });
  };

  const submitCode = (code: string) => {
    if (!pending) return;
    const chosen = declaration();
    void run(async () => {
      try {
        if (pending.provider === "password") finish(await login(pending.email, pending.password, code), pending.email, pending.password, true);
        else if (pending.provider === "google") await finishWithProvider(await loginWithGoogle(pending.idToken, code, chosen), true);
        else await finishWithProvider(await loginWithApple(pending.credential, code, chosen), true);
      } catch (failure) {
        setError(isTwoFactorFailure(failure) ? "Codice non valido o scaduto. Riprova." : signInErrorMessage(failure, "Accesso non riuscito.", t));
      }
    });
  };

  // The message stands by the button that failed and takes focus, so it is read and seen at once.
  useEffect(() => {
    const line = errorRef.current;
    if (!shownError || !line) return;
    line.focus({ preventScroll: true });
    line.scrollIntoView?.({ block: "nearest" });
  }, [shownError]);
  const errorLine = error && (
    <p ref={errorRef} className="account-error account-dialog__error" role="alert" tabIndex={-1}>
      {error}
    </p>
  );

  const headline = pending ? "Verifica identità." : HEADLINES[mode];
  const logo = ageSafeUrl(logoUrl);
  const privacy = ageSafeUrl(PRIVACY_URL);
  let body: ReactNode;
  if (pending) {
    body = <TwoFactorStep busy={busy} onSubmit={submitCode} onBack={() => switchMode("login")} />;
  } else if (mode === "forgot") {
    body = <ForgotPasswordForm onBack={() => switchMode("login")} />;
  } else {
    const registering = mode === "register";
    const socialDisabled = busy || (registering && !bandAllowsRegistration);
    body = (
      <>
        <div className="account-tabs" role="tablist">
          {(["login", "register"] as const).map((tab) => (
            <button key={tab} type="button" role="tab" aria-selected={mode === tab} className={mode === tab ? "is-active" : ""} onClick={() => switchMode(tab)}>
              {tab === "login" ? "Accedi" : "Crea Account"}
            </button>
          ))}
        </div>
        <form className="stack-form account-form" onSubmit={registering ? submitRegister : submitLogin} noValidate>
          {registering && (
            <>
              <AgeBandSelect id="account-age-band" value={band} disabled={busy} onChange={setBand} />
              {band === "under16" && (
                <button
                  type="button"
                  className="btn-secondary"
                  onClick={() => {
                    saveSelfDeclaredAgeBand("under16");
                    onDismiss();
                  }}
                >
                  {t("age.offline")}
                </button>
              )}
              <LabeledInput label="Nome" name="name" autoComplete="name" value={name} onValue={setName} />
            </>
          )}
          <LabeledInput label="Email" name="email" type="email" autoComplete="email" value={email} onValue={setEmail} />
          <LabeledInput label="Password" name="password" type="password" autoComplete={registering ? "new-password" : "current-password"} placeholder={registering ? "Minimo 8 caratteri" : undefined} value={password} onValue={setPassword} />
          {registering && (
            <>
              <PasswordRulesList password={password} />
              <LabeledInput label="Conferma Password" name="confirmation" type="password" autoComplete="new-password" placeholder="Ripeti la password" value={confirmation} onValue={setConfirmation} />
            </>
          )}
          {errorLine}
          <button type="submit" className="btn-primary account-submit" disabled={busy || (registering && !bandAllowsRegistration)}>
            {registering ? (busy ? "Registrazione..." : "Crea Account") : busy ? "Accesso in corso..." : "Accedi"}
          </button>
          {!registering && (
            <button type="button" className="account-link" onClick={() => switchMode("forgot")}>
              Hai dimenticato la password?
            </button>
          )}
        </form>
        <div className="account-divider">
          <span>oppure</span>
        </div>
        <div className="account-social">
          {(["google", "apple"] as const).map((provider) => (
            <button key={provider} type="button" className="btn-secondary" disabled={socialDisabled} onClick={() => providerSignIn(provider)}>
              {`${registering ? "Registrati" : "Accedi"} con ${PROVIDER_NAMES[provider]}`}
            </button>
          ))}
        </div>
        {registering ? (
          <p className="account-legal">
            Continuando accetti la nostra{" "}
            <button type="button" className="account-link" disabled={!privacy} onClick={() => privacy && void openUrl(privacy).catch(() => {})}>
              Privacy Policy
            </button>{" "}
            <button type="button" className="account-link" onClick={onDismiss}>
              Annulla
            </button>
          </p>
        ) : (
          <button type="button" className="account-link account-skip" onClick={onDismiss}>
            Continua senza account
          </button>
        )}
      </>
    );
  }

  return (
    <ModalPortal className="modal-backdrop" onClose={onDismiss} onClick={(event) => event.target === event.currentTarget && onDismiss()}>
      <div
        className="modal-card account-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="account-dialog-title"
      >
        <button type="button" className="modal-close account-dialog__close" aria-label="Chiudi" onClick={onDismiss}>
          ×
        </button>
        {logo && <img className="account-dialog__logo" src={logo} alt="Kelvara" />}
        <h2 id="account-dialog-title" className="account-dialog__title">
          {headline}
        </h2>
        {body}
        {(pending || mode === "forgot") && errorLine}
      </div>
    </ModalPortal>
  );
}
