import { useCallback, useEffect, useRef, useState, type FormEvent } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { fetchAccountProfile, type AccountProfile } from "../../profile";
import { createApprovalApi, type ApprovalPurpose } from "../approval/approvalApi";
import { ApprovalRequester } from "../approval/requester";
import { activateSyncForAccount } from "../deviceTrust";
import { createSyncKeyManager } from "../keys/createKeyManager";
import { raiseProtocolFloorForStoredKey } from "../keys/dataKeyRecord";
import { evaluateKeyState, unlockOptions as unlockOptionsOf, type KeyState, type UnlockOptions } from "../keys/keyState";
import { recoverAndResetSync } from "../operations";
import { currentAccessToken, getSyncState, setKeyState, setSyncState } from "../syncState";
import { syncErrorMessage } from "../syncErrors";
import { useSyncState } from "../useSyncState";
import { ApprovalRequesterWait } from "./ApprovalRequesterWait";
import { ConfirmBox, RecoveryCodeView, UnlockOptionsSection } from "./SyncKeySections";
import { formatTableCounts, keyErrorText, syncSettingsErrorText } from "./viewTexts";

export interface SyncKeyPanelProps {
  accountId: string;
  autoStart?: boolean;
  /** The key is usable: sync may run (the panel waits for a returned promise before it looks again). */
  onKeyReady: () => void | Promise<unknown>;
}

const startedFor = new Set<string>();

/** This device's standing with the account's data key, and the actions that change it. */
export function SyncKeyPanel({ accountId, autoStart = false, onKeyReady }: SyncKeyPanelProps) {
  const { t } = useI18n();
  const sync = useSyncState();
  const [state, setState] = useState<KeyState | null>(null);
  const [profile, setProfile] = useState<AccountProfile | null>(null);
  const [expired, setExpired] = useState(false);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [requester, setRequester] = useState<ApprovalRequester | null>(null);
  const [recoveryCode, setRecoveryCode] = useState<string | null>(null);
  const [copied, setCopied] = useState<string | null>(null);
  const [confirming, setConfirming] = useState<"reset" | "regenerate" | null>(null);
  const [recoveryInput, setRecoveryInput] = useState("");
  const [passwordInput, setPasswordInput] = useState("");
  const [enablingPassword, setEnablingPassword] = useState(false);
  const ready = useRef(onKeyReady);
  ready.current = onKeyReady;

  const manager = useCallback(() => createSyncKeyManager(accountId, currentAccessToken), [accountId]);

  const evaluate = useCallback(async (): Promise<KeyState | null> => {
    const token = await currentAccessToken();
    if (!token) {
      setExpired(true);
      return null;
    }
    try {
      const reading = await raiseProtocolFloorForStoredKey();
      const next = await fetchAccountProfile(token);
      const evaluated: KeyState = next.syncProtocolVersion < 2 ? { kind: "serverLegacy" } : await evaluateKeyState(reading, accountId, next);
      setProfile(next);
      setState(evaluated);
      setKeyState(evaluated);
      return evaluated;
    } catch (failure) {
      setError(syncSettingsErrorText(t, syncErrorMessage(failure)));
      return null;
    }
  }, [accountId, t]);

  const activate = async () => {
    const token = await currentAccessToken();
    if (token) activateSyncForAccount(token);
  };

  const proceed = useCallback(
    async (with_: KeyState | null) => {
      if (!with_ || with_.kind === "serverLegacy" || with_.kind === "untrusted" || with_.kind === "suspended") return;
      await activate();
      if (with_.kind === "noAccountKey") {
        await manager().initializeAccountKey();
        const next = await evaluate();
        if (next?.kind === "keyed") void ready.current();
      } else if (with_.kind === "keyed" || with_.kind === "legacyMigration" || with_.kind === "mismatch") void ready.current();
    },
    [evaluate, manager],
  );

  const run = async (action: () => Promise<void>) => {
    setBusy(true);
    setError(null);
    try {
      await action();
    } catch (failure) {
      setError(keyErrorText(t, failure));
      await evaluate();
    } finally {
      setBusy(false);
    }
  };

  const startApproval = (purpose: ApprovalPurpose) =>
    run(async () => {
      const created = await ApprovalRequester.create(createApprovalApi(currentAccessToken), manager());
      const started = await created.start(purpose);
      if (started.kind === "trusted") await proceed(await evaluate());
      else if (started.kind === "waiting" || started.kind === "emailCodeSent") setRequester(created);
      else setError(t("sync.approval.wait.startFailed"));
    });

  useEffect(() => {
    void (async () => {
      const evaluated = await evaluate();
      if (!autoStart || !evaluated || startedFor.has(accountId)) return;
      startedFor.add(accountId);
      if (evaluated.kind === "untrusted") await startApproval("TRUST");
      else await run(() => proceed(evaluated));
    })();
    // Once per opening and account.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [accountId]);

  // A sync run that finds another key state (another device replaced the key) shows here at once.
  const runKeyState = sync.keyState?.kind ?? null;
  const shown = useRef({ state, busy });
  shown.current = { state, busy };
  useEffect(() => {
    const { state: current, busy: acting } = shown.current;
    if (runKeyState && current && runKeyState !== current.kind && !acting) void evaluate();
  }, [runKeyState, evaluate]);

  const keyAction = (action: () => Promise<unknown>) =>
    run(async () => {
      await action();
      const next = await evaluate();
      if (next?.kind === "keyed") {
        await activate();
        void ready.current();
      }
    });

  /** Looks again and lets a sync run finish what it can (a pending migration), then shows where the key stands. */
  const retry = () =>
    run(async () => {
      const next = await evaluate();
      if (next?.kind !== "legacyMigration" && next?.kind !== "mismatch") return proceed(next);
      await activate();
      await ready.current();
      await evaluate();
    });

  const recover = () =>
    run(async () => {
      setConfirming(null);
      await activate();
      if (!(await recoverAndResetSync())) setError(syncSettingsErrorText(t, getSyncState().lastError ?? ""));
      await evaluate();
    });

  const copy = async (code: string) => {
    try {
      await navigator.clipboard.writeText(code);
      setCopied(t("sync.key.recovery.copied"));
    } catch {
      setCopied(t("sync.key.recovery.copyFailed"));
    }
  };

  if (expired) return <p className="sync-error">{t("sync.settings.sessionExpired")}</p>;
  if (requester)
    return (
      <ApprovalRequesterWait
        requester={requester}
        onFinished={(keyId) => {
          setRequester(null);
          if (keyId) void keyAction(async () => undefined);
          else void evaluate().then((next) => run(() => proceed(next)));
        }}
        onCancel={() => {
          void requester.cancel().catch(() => undefined);
          setRequester(null);
          void evaluate();
        }}
      />
    );
  if (recoveryCode) return <RecoveryCodeView code={recoveryCode} copied={copied} onCopy={() => void copy(recoveryCode)} onSaved={() => setRecoveryCode(null)} />;

  const confirmBox = (question: string, action: () => void) => (
    <ConfirmBox question={question} busy={busy} onConfirm={action} onCancel={() => setConfirming(null)} />
  );

  const resetSection = (
    <div className="sync-section">
      <h3>{t("sync.key.reset.title")}</h3>
      <p className="sync-hint">{t("sync.key.reset.detail")}</p>
      {confirming === "reset" ? (
        confirmBox(t("sync.key.reset.confirm"), () => void recover())
      ) : (
        <button type="button" className="btn-secondary" disabled={busy} onClick={() => setConfirming("reset")}>
          {t("sync.key.reset.action")}
        </button>
      )}
    </div>
  );

  const unlockOptions = (options: UnlockOptions) => (
    <UnlockOptionsSection
      options={options}
      busy={busy}
      recoveryInput={recoveryInput}
      passwordInput={passwordInput}
      onRecoveryInput={setRecoveryInput}
      onPasswordInput={setPasswordInput}
      onApprove={() => void startApproval("KEY_ONLY")}
      onRecoveryCode={() => void keyAction(() => manager().unlockWithRecoveryCode(recoveryInput))}
      onPassword={() => void keyAction(() => manager().unlockWithPassword(passwordInput))}
    />
  );

  let body;
  if (!state) body = error ? null : <p className="sync-hint">{t("sync.key.loading")}</p>;
  else if (state.kind === "serverLegacy") body = <p className="sync-hint">{t("sync.key.error.serverLegacy")}</p>;
  else if (state.kind === "keychainLocked")
    body = (
      <>
        <p className="sync-error">{t("sync.key.locked")}</p>
        <button type="button" className="btn-secondary" onClick={() => void evaluate()}>
          {t("sync.key.retry")}
        </button>
      </>
    );
  else if (state.kind === "suspended")
    body = (
      <div className="sync-section">
        <h3>{t("sync.key.suspended.title")}</h3>
        <p className="sync-hint">{t("sync.key.suspended.detail")}</p>
        {confirming === "reset" ? (
          confirmBox(t("sync.key.suspended.confirm"), () => void recover())
        ) : (
          <button type="button" className="btn-primary" disabled={busy} onClick={() => setConfirming("reset")}>
            {t("sync.key.suspended.action")}
          </button>
        )}
      </div>
    );
  else if (state.kind === "untrusted")
    body = (
      <div className="sync-section">
        <h3>{t("sync.key.untrusted.title")}</h3>
        <p className="sync-hint">{t("sync.key.untrusted.detail")}</p>
        <button type="button" className="btn-primary" disabled={busy} onClick={() => void startApproval("TRUST")}>
          {t("sync.key.untrusted.action")}
        </button>
      </div>
    );
  else if (state.kind === "noAccountKey")
    body = (
      <div className="sync-section">
        <h3>{t("sync.key.noKey.title")}</h3>
        <p className="sync-hint">{t("sync.key.noKey.detail")}</p>
        <button type="button" className="btn-primary" disabled={busy} onClick={() => void run(() => proceed(state))}>
          {t("sync.key.noKey.action")}
        </button>
      </div>
    );
  else if (state.kind === "keyed")
    body = (
      <>
        <div className="sync-section" data-key-state="keyed">
          <h3>{t("sync.key.keyed.title")}</h3>
          <p className="sync-hint">{t("sync.key.keyed.detail")}</p>
        </div>
        <div className="sync-section">
          <h3>{t("sync.key.recovery.title")}</h3>
          <p className="sync-hint">{t(profile?.hasRecovery ? "sync.key.recovery.active" : "sync.key.recovery.none")}</p>
          {confirming === "regenerate" ? (
            confirmBox(t("sync.key.recovery.regenerateConfirm"), () => {
              setConfirming(null);
              void run(async () => setRecoveryCode(await manager().createRecoveryCode()));
            })
          ) : (
            <button
              type="button"
              className="btn-secondary"
              disabled={busy}
              onClick={() => (profile?.hasRecovery ? setConfirming("regenerate") : void run(async () => setRecoveryCode(await manager().createRecoveryCode())))}
            >
              {t(profile?.hasRecovery ? "sync.key.recovery.regenerate" : "sync.key.recovery.create")}
            </button>
          )}
        </div>
        {profile?.hasPassword && (
          <div className="sync-section">
            <h3>{t("sync.key.password.title")}</h3>
            {profile.hasPasswordWrap ? (
              <p className="sync-hint">{t("sync.key.password.active")}</p>
            ) : enablingPassword ? (
              <form
                className="sync-form"
                onSubmit={(event: FormEvent) => {
                  event.preventDefault();
                  if (passwordInput)
                    void run(async () => {
                      await manager().enablePasswordUnlock(passwordInput);
                      setPasswordInput("");
                      setEnablingPassword(false);
                      await evaluate();
                    });
                }}
              >
                <label>
                  <span>{t("sync.key.password.label")}</span>
                  <input type="password" name="wrapPassword" autoComplete="current-password" value={passwordInput} onChange={(event) => setPasswordInput(event.target.value)} data-autofocus="" />
                </label>
                <button type="submit" className="btn-primary" disabled={busy || !passwordInput}>
                  {t("sync.key.password.submit")}
                </button>
              </form>
            ) : (
              <>
                <p className="sync-hint">{t("sync.key.password.detail")}</p>
                <button type="button" className="btn-secondary" onClick={() => setEnablingPassword(true)}>
                  {t("sync.key.password.enable")}
                </button>
              </>
            )}
          </div>
        )}
        {resetSection}
      </>
    );
  else if (state.kind === "mismatch" || state.kind === "legacyMigration") {
    // mismatch: this device's key is no longer the account's (another device replaced it); it is
    // kept until the account's key is unlocked here or the data start again under a new one.
    // legacyMigration: the next run registers this device's key, unless the service's data
    // do not all read with it (blocked), when the other ways in are offered.
    const ways = state.kind === "mismatch" ? state.options : sync.legacyMigrationBlocked && profile ? unlockOptionsOf(profile) : null;
    body = (
      <>
        <div className="sync-section" data-key-state={state.kind}>
          <p className="sync-hint">{t(state.kind === "mismatch" ? "sync.key.error.mismatch" : "sync.key.aligning")}</p>
          <button type="button" className="btn-secondary" disabled={busy} onClick={() => void retry()}>
            {t("sync.key.retry")}
          </button>
        </div>
        {ways && unlockOptions(ways)}
        {ways && resetSection}
      </>
    );
  } else
    body = (
      <>
        {unlockOptions(state.options)}
        {resetSection}
      </>
    );

  return (
    <div className="sync-key-panel">
      {sync.legacyMigrationBlocked && <p className="sync-banner">{t("sync.key.legacy.blocked", { tables: formatTableCounts(sync.legacyMigrationBlocked) })}</p>}
      {sync.unreadableLegacyRows && (
        <div className="sync-banner">
          <p>{t("sync.key.legacy.unreadable", { tables: formatTableCounts(sync.unreadableLegacyRows) })}</p>
          <button type="button" className="btn-secondary" onClick={() => setSyncState({ unreadableLegacyRows: null })}>
            {t("sync.key.legacy.ack")}
          </button>
        </div>
      )}
      {body}
      {error && (
        <p className="sync-error" role="alert">
          {error}
        </p>
      )}
    </div>
  );
}
