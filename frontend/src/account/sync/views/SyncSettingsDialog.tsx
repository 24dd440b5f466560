import { useCallback, useEffect, useRef, useState } from "react";
import { shortDateTime } from "../../../shell/format";
import { ModalPortal } from "../../../shell/ModalPortal";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { ShellDialogProps } from "../../../shell/moduleTypes";
import { useShell } from "../../../shell/ShellContext";
import { fetchAccountDevices, removeAccountDevice, type AccountDevice } from "../../accountApi";
import { getCurrentAccountDeviceId } from "../../session";
import { SYNC_MODULES, type SyncModuleId } from "../../../shell/syncRequests";
import { loadSyncHistory, type SyncHistoryEntry } from "../engine/history";
import { runSync } from "../engine/runSync";
import { loadEnabledModules, setModuleEnabled } from "../modules";
import { deleteServerSyncData, syncSignOut } from "../operations";
import { readStoredText, SYNC_KEYS } from "../syncStorage";
import { currentAccessToken } from "../syncState";
import { useSyncState } from "../useSyncState";
import { SyncKeyPanel } from "./SyncKeyPanel";
import { syncSettingsErrorText } from "./viewTexts";
import "./sync.css";

export const SYNC_SETTINGS_TABS = ["modules", "key", "devices", "history", "account"] as const;
export type SyncSettingsTab = (typeof SYNC_SETTINGS_TABS)[number];

/** What the opener may hand the dialog. */
export interface SyncSettingsDetail {
  section?: SyncSettingsTab;
  keyAutoStart?: boolean;
  /** The first run after activating this device keeps local rows the service has no copy of. */
  preserveLocalRows?: boolean;
}

const sameDevice = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();
const statusOf = (error: unknown) => (error as { status?: unknown } | null)?.status;
const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** Manages sync on this device: modules, key, devices, history and disconnecting. */
export function SyncSettingsDialog({ onClose, detail }: ShellDialogProps) {
  const { t, locale } = useI18n();
  const shell = useShell();
  const options = (detail ?? {}) as SyncSettingsDetail;
  const sync = useSyncState();
  const [tab, setTab] = useState<SyncSettingsTab>(options.section ?? "modules");
  const [switches, setSwitches] = useState(loadEnabledModules);
  const [deviceId, setDeviceId] = useState<string | null>(null);
  const [removed, setRemoved] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [syncing, setSyncing] = useState(false);
  const [devices, setDevices] = useState<AccountDevice[] | null>(null);
  const [removing, setRemoving] = useState<string | null>(null);
  const [history, setHistory] = useState<SyncHistoryEntry[] | null>(null);
  const [disconnecting, setDisconnecting] = useState(false);
  const [busy, setBusy] = useState(false);
  const email = shell.account?.email ?? readStoredText(SYNC_KEYS.email) ?? "";
  const accountId = readStoredText(SYNC_KEYS.accountId) ?? shell.account?.userId ?? "";
  const preserve = useRef(options.preserveLocalRows === true);

  // Asked for at each request: a copy kept from earlier may have expired meanwhile.
  const token = currentAccessToken;

  const currentDeviceRemoved = useCallback(async (forgetKey: boolean) => {
    await syncSignOut({ forgetKey });
    setRemoved(true);
  }, []);

  // This device's own check, once per opening.
  useEffect(() => {
    void (async () => {
      const id = await getCurrentAccountDeviceId();
      setDeviceId(id);
      const accessToken = await token();
      if (!accessToken) return currentDeviceRemoved(false);
      try {
        const listed = await fetchAccountDevices(accessToken);
        if (!listed.some((device) => sameDevice(device.id, id))) await currentDeviceRemoved(true);
      } catch (failure) {
        const status = statusOf(failure);
        if (status === 401 || status === 403) await currentDeviceRemoved(false);
        else setError(syncSettingsErrorText(t, messageOf(failure)));
      }
    })();
    // Once per opening.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const loadDevices = useCallback(async () => {
    const accessToken = await token();
    if (!accessToken) return setError(t("sync.settings.sessionExpired"));
    try {
      setDevices(await fetchAccountDevices(accessToken));
    } catch (failure) {
      setError(syncSettingsErrorText(t, messageOf(failure)));
    }
  }, [token, t]);

  const loadHistory = useCallback(async () => {
    try {
      setHistory(await loadSyncHistory());
    } catch (failure) {
      setError(messageOf(failure));
    }
  }, []);

  useEffect(() => {
    if (tab === "devices") void loadDevices();
    if (tab === "history") void loadHistory();
  }, [tab, loadDevices, loadHistory]);

  const keyReady = useCallback(() => {
    const preserveLocalRowsOnRemoteDelete = preserve.current;
    preserve.current = false;
    return runSync({ preserveLocalRowsOnRemoteDelete });
  }, []);

  const syncNow = async () => {
    setSyncing(true);
    try {
      await runSync();
      if (tab === "history") await loadHistory();
    } finally {
      setSyncing(false);
    }
  };

  const toggle = (module: SyncModuleId, on: boolean) => {
    setModuleEnabled(module, on);
    setSwitches(loadEnabledModules());
  };

  const remove = async (device: AccountDevice) => {
    setBusy(true);
    setError(null);
    try {
      const accessToken = await token();
      if (!accessToken) return setError(t("sync.settings.sessionExpired"));
      await removeAccountDevice(accessToken, device.id);
      setRemoving(null);
      if (deviceId && sameDevice(device.id, deviceId)) await currentDeviceRemoved(true);
      else await loadDevices();
    } catch (failure) {
      setError(syncSettingsErrorText(t, messageOf(failure)));
    } finally {
      setBusy(false);
    }
  };

  const disconnect = async () => {
    setBusy(true);
    setError(null);
    try {
      await deleteServerSyncData();
      await syncSignOut();
      onClose();
    } catch (failure) {
      setError(syncSettingsErrorText(t, messageOf(failure)));
    } finally {
      setBusy(false);
    }
  };

  const dateTime = (iso: string) => shortDateTime(locale, iso);
  const moduleLabel = (module: string) => ((SYNC_MODULES as readonly string[]).includes(module) ? t(`sync.module.${module}.label`) : module);

  let panel;
  if (removed)
    panel = (
      <p className="sync-notice" role="status">
        {t("sync.settings.deviceRemoved")}
      </p>
    );
  else if (tab === "modules")
    panel = (
      <>
        <p className="sync-hint">{t("sync.settings.modulesHint")}</p>
        <ul className="sync-list">
          {SYNC_MODULES.map((module) => (
            <li key={module} className="sync-module">
              <label className="sync-list__main">
                <strong>{t(`sync.module.${module}.label`)}</strong>
                <span>{t(`sync.module.${module}.description`)}</span>
              </label>
              <input
                type="checkbox"
                aria-label={t(`sync.module.${module}.label`)}
                data-module={module}
                checked={switches[module]}
                onChange={(event) => toggle(module, event.target.checked)}
              />
            </li>
          ))}
        </ul>
      </>
    );
  else if (tab === "key") panel = <SyncKeyPanel accountId={accountId} autoStart={options.keyAutoStart} onKeyReady={keyReady} />;
  else if (tab === "devices")
    panel =
      devices === null ? (
        <p className="sync-hint">{t("sync.settings.loading")}</p>
      ) : devices.length === 0 ? (
        <p className="sync-hint">{t("sync.settings.noDevices")}</p>
      ) : (
        <ul className="sync-list">
          {devices.map((device) => (
            <li key={device.id}>
              <div className="sync-list__main">
                <strong>
                  {device.name}
                  {deviceId && sameDevice(device.id, deviceId) && <span className="sync-badge">{t("sync.settings.currentDevice")}</span>}
                </strong>
                {device.lastSeenAt && <span>{t("sync.settings.lastSeen", { date: dateTime(device.lastSeenAt) })}</span>}
              </div>
              {removing === device.id ? (
                <div className="sync-actions" role="alertdialog" aria-label={t("sync.settings.confirmShort")}>
                  <span>{t("sync.settings.confirmShort")}</span>
                  <button type="button" className="btn-danger" disabled={busy} onClick={() => void remove(device)}>
                    {t("sync.settings.confirmRemove")}
                  </button>
                  <button type="button" className="btn-secondary" onClick={() => setRemoving(null)}>
                    {t("common.cancel")}
                  </button>
                </div>
              ) : (
                <button type="button" className="btn-secondary" onClick={() => setRemoving(device.id)}>
                  {t("sync.settings.remove")}
                </button>
              )}
            </li>
          ))}
        </ul>
      );
  else if (tab === "history")
    panel =
      history === null ? (
        <p className="sync-hint">{t("sync.settings.loading")}</p>
      ) : history.length === 0 ? (
        <p className="sync-hint">{t("sync.settings.noHistory")}</p>
      ) : (
        <ul className="sync-list sync-history">
          {history.map((entry, index) => (
            <li key={`${entry.syncedAt}-${entry.module}-${index}`}>
              <div className="sync-history__head">
                <strong>{moduleLabel(entry.module)}</strong>
                <span>{dateTime(entry.syncedAt)}</span>
                <span className="sync-history__counts">
                  ↑ {entry.pushed} ↓ {entry.pulled} ✕ {entry.deleted}
                </span>
              </div>
              {entry.error && <p className="sync-error">{entry.error}</p>}
              {entry.details.length > 0 ? (
                <details>
                  <summary>{t("sync.settings.historyDetails")}</summary>
                  <ul>
                    {entry.details.map((item, detailIndex) => (
                      <li key={`${item.tableName}-${item.rowId}-${detailIndex}`}>
                        {t(item.direction === "upload" ? "sync.settings.historyDirectionUpload" : "sync.settings.historyDirectionDownload")} ·{" "}
                        {t(item.action === "delete" ? "sync.settings.historyActionDelete" : "sync.settings.historyActionUpsert")} · {item.label ?? item.rowId} ·{" "}
                        {item.tableName}
                      </li>
                    ))}
                  </ul>
                </details>
              ) : (
                !entry.error && <p className="sync-hint">{t("sync.settings.noHistoryDetails")}</p>
              )}
            </li>
          ))}
        </ul>
      );
  else
    panel = (
      <div className="sync-section">
        <h3>{t("sync.settings.disconnectTitle")}</h3>
        <p className="sync-hint">{t("sync.settings.disconnectDescription")}</p>
        <p className="sync-error">{t("sync.settings.disconnectWarning")}</p>
        {disconnecting ? (
          <div className="sync-actions" role="alertdialog" aria-label={t("sync.settings.disconnectConfirm")}>
            <span>{t("sync.settings.disconnectConfirm")}</span>
            <button type="button" className="btn-danger" disabled={busy} onClick={() => void disconnect()}>
              {t("sync.settings.disconnectConfirmAction")}
            </button>
            <button type="button" className="btn-secondary" onClick={() => setDisconnecting(false)}>
              {t("common.cancel")}
            </button>
          </div>
        ) : (
          <button type="button" className="btn-danger" onClick={() => setDisconnecting(true)}>
            {t("sync.settings.disconnect")}
          </button>
        )}
      </div>
    );

  const stateError = sync.status === "error" && sync.lastError ? syncSettingsErrorText(t, sync.lastError) : null;
  return (
    <ModalPortal className="modal-backdrop" onClose={onClose}>
      <div className="modal-card modal-card--wide sync-dialog sync-settings" role="dialog" aria-modal="true" aria-labelledby="sync-settings-title">
        <div className="sync-dialog__head">
          <div className="sync-dialog__head-text">
            <h2 id="sync-settings-title" className="sync-dialog__title">
              {t("sync.settings.title")}
            </h2>
            {email && <p className="sync-dialog__subtitle">{email}</p>}
          </div>
          <div className="sync-dialog__head-actions">
            {!removed && (
              <button type="button" className="btn-primary" disabled={syncing || sync.status === "syncing"} onClick={() => void syncNow()}>
                {t(syncing || sync.status === "syncing" ? "sync.settings.syncing" : "sync.settings.syncNow")}
              </button>
            )}
            <button type="button" className="modal-close" aria-label={t("sync.approval.wait.close")} onClick={onClose} data-autofocus="">
              ×
            </button>
          </div>
        </div>
        {!removed && (
          <div className="sync-tabs" role="tablist">
            {SYNC_SETTINGS_TABS.map((id) => (
              <button key={id} type="button" role="tab" data-tab={id} aria-selected={tab === id} onClick={() => setTab(id)}>
                {t(`sync.settings.tabs.${id}`)}
              </button>
            ))}
          </div>
        )}
        {stateError && !removed && (
          <p className="sync-error" role="status">
            {stateError}
          </p>
        )}
        <div className="sync-panel" role="tabpanel">
          {panel}
        </div>
        {error && (
          <p className="sync-error" role="alert">
            {error}
          </p>
        )}
      </div>
    </ModalPortal>
  );
}

export default SyncSettingsDialog;
