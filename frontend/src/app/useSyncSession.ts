// The shell's side of sync: the account's token handed to the sync engine, sync started for a
// signed-in account and stopped at sign-out, and, while sync runs here, the pending device
// approval asked for every 5 s.
import { useCallback, useEffect, useRef, useState } from "react";
import { loadSyncSessionControl, type Approval } from "../account";
import type { ShellAccount } from "../shell/ShellContext";

export const APPROVAL_POLL_INTERVAL_MS = 5_000;


const isProtocol2 = (approval: Approval | null) => approval !== null && (approval.protocol ?? 1) >= 2;

export function useSyncSession(account: ShellAccount | null) {
  const [approval, setApproval] = useState<Approval | null>(null);
  const shown = useRef<Approval | null>(null);
  shown.current = approval;
  const token = account?.accessToken ?? null;
  const signedIn = token !== null;
  const tokenRef = useRef(token);
  tokenRef.current = token;

  useEffect(() => {
    if (token) void loadSyncSessionControl().then((control) => control.handTokenToSync(token));
  }, [token]);

  const started = useRef(false);
  useEffect(() => {
    if (!signedIn) {
      setApproval(null);
      if (started.current) void loadSyncSessionControl().then((control) => control.stopSyncForSignOut());
      started.current = false;
      return;
    }
    started.current = true;
    void loadSyncSessionControl()
      .then((control) => (tokenRef.current ? control.startSyncForSession(tokenRef.current) : false))
      .catch((error: unknown) => console.error("Starting sync failed", error));
  }, [signedIn]);

  const [syncActive, setSyncActive] = useState(false);
  useEffect(() => {
    if (!signedIn) {
      setSyncActive(false);
      return undefined;
    }
    let live = true;
    let stopListening = () => {};
    void loadSyncSessionControl().then((control) => {
      if (!live) return;
      setSyncActive(control.isSyncActive());
      stopListening = control.onSyncActiveChange(setSyncActive);
    });
    return () => {
      live = false;
      stopListening();
    };
  }, [signedIn]);

  useEffect(() => {
    if (!syncActive) return undefined;
    let stopped = false;
    let running = false;
    const tick = () => {
      // A protocol-2 approval in progress keeps its dialog until the person ends it.
      if (running || isProtocol2(shown.current)) return;
      running = true;
      void loadSyncSessionControl()
        .then((control) => control.pendingApproval())
        .then((next) => {
          if (!stopped && !isProtocol2(shown.current)) setApproval((current) => (current && next && current.id === next.id ? current : next));
        })
        .catch(() => undefined)
        .finally(() => {
          running = false;
        });
    };
    tick();
    const timer = window.setInterval(tick, APPROVAL_POLL_INTERVAL_MS);
    return () => {
      stopped = true;
      window.clearInterval(timer);
    };
  }, [syncActive]);

  const dismissApproval = useCallback(() => setApproval(null), []);
  return { approval, dismissApproval };
}
