// The parts of the sync key panel: a confirmation, the new recovery code, and the ways to unlock the key.
import type { FormEvent } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { UnlockOptions } from "../keys/keyState";

/** Asks before a step that cannot be undone. */
export function ConfirmBox({ question, busy, onConfirm, onCancel }: { question: string; busy: boolean; onConfirm: () => void; onCancel: () => void }) {
  const { t } = useI18n();
  return (
    <div className="sync-section" role="alertdialog" aria-label={question}>
      <p>{question}</p>
      <div className="sync-actions">
        <button type="button" className="btn-danger" disabled={busy} onClick={onConfirm}>
          {t("sync.key.confirm")}
        </button>
        <button type="button" className="btn-secondary" onClick={onCancel}>
          {t("sync.key.cancel")}
        </button>
      </div>
    </div>
  );
}

/** A recovery code just made: shown once, with a copy button and what to keep in mind. */
export function RecoveryCodeView({ code, copied, onCopy, onSaved }: { code: string; copied: string | null; onCopy: () => void; onSaved: () => void }) {
  const { t } = useI18n();
  return (
    <div className="sync-section">
      <h3>{t("sync.key.recovery.yourCode")}</h3>
      <p className="sync-recovery-code" data-recovery-code="">
        {code}
      </p>
      <div className="sync-actions">
        <button type="button" className="btn-secondary" onClick={onCopy}>
          {t("sync.key.recovery.copy")}
        </button>
      </div>
      {copied && <p className="sync-hint">{copied}</p>}
      <ul className="sync-warnings">
        <li>{t("sync.key.recovery.warnLoss")}</li>
        <li>{t("sync.key.recovery.warnSecret")}</li>
        <li>{t("sync.key.recovery.warnOnce")}</li>
      </ul>
      <div className="sync-actions">
        <button type="button" className="btn-primary" onClick={onSaved}>
          {t("sync.key.recovery.saved")}
        </button>
      </div>
    </div>
  );
}

/** The ways this device can unlock the account's key; the typed texts belong to the panel. */
export function UnlockOptionsSection({
  options,
  busy,
  recoveryInput,
  passwordInput,
  onRecoveryInput,
  onPasswordInput,
  onApprove,
  onRecoveryCode,
  onPassword,
}: {
  options: UnlockOptions;
  busy: boolean;
  recoveryInput: string;
  passwordInput: string;
  onRecoveryInput: (text: string) => void;
  onPasswordInput: (text: string) => void;
  onApprove: () => void;
  onRecoveryCode: () => void;
  onPassword: () => void;
}) {
  const { t } = useI18n();
  return (
    <div className="sync-section">
      <h3>{t("sync.key.unlock.title")}</h3>
      <p className="sync-hint">{t("sync.key.unlock.detail")}</p>
      {options.approveFromDevice && (
        <button type="button" className="btn-primary" disabled={busy} onClick={onApprove}>
          {t("sync.key.unlock.approve")}
        </button>
      )}
      {options.recoveryCode && (
        <form
          className="sync-form"
          onSubmit={(event: FormEvent) => {
            event.preventDefault();
            if (recoveryInput.trim()) onRecoveryCode();
          }}
        >
          <label>
            <span>{t("sync.key.unlock.recoveryLabel")}</span>
            <input
              name="recoveryCode"
              autoComplete="off"
              spellCheck={false}
              placeholder="XXXX-XXXX-XXXX-XXXX-XXXX-XXXX"
              value={recoveryInput}
              onChange={(event) => onRecoveryInput(event.target.value.toUpperCase())}
            />
          </label>
          <button type="submit" className="btn-primary" disabled={busy || !recoveryInput.trim()}>
            {t("sync.key.unlock.recoverySubmit")}
          </button>
        </form>
      )}
      {options.password && (
        <form
          className="sync-form"
          onSubmit={(event: FormEvent) => {
            event.preventDefault();
            if (passwordInput) onPassword();
          }}
        >
          <label>
            <span>{t("sync.key.unlock.passwordLabel")}</span>
            <input type="password" name="unlockPassword" autoComplete="current-password" value={passwordInput} onChange={(event) => onPasswordInput(event.target.value)} />
          </label>
          <p className="sync-hint">{t("sync.key.unlock.passwordHint")}</p>
          <button type="submit" className="btn-primary" disabled={busy || !passwordInput}>
            {t("sync.key.unlock.passwordSubmit")}
          </button>
        </form>
      )}
      {!options.approveFromDevice && !options.recoveryCode && !options.password && <p className="sync-hint">{t("sync.key.unlock.none")}</p>}
    </div>
  );
}
