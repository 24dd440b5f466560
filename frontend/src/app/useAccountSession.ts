// The shell's side of the account: the signed-in account at start, the token refreshed every
// 720 seconds (so the copy the shell hands out lasts until the next refresh), and the service's
// reachability with a 5-second probe while it is unreachable.
import { useCallback, useEffect, useRef, useState } from "react";
import { logout, loadAuthState, KEYCHAIN_KEYS, keychainDelete, serverRequest, setServerReachabilityHandlers, ACCOUNT_ID_KEY, getValidAccessToken, REFRESH_THRESHOLD_SECONDS } from "../account";
import type { ShellAccount } from "../shell/ShellContext";
import { writeStoredText } from "../shell/storage";

export const TOKEN_REFRESH_INTERVAL_MS = 720_000;
export const RECONNECT_PROBE_INTERVAL_MS = 5_000;
/** The shell's copy is handed to views and the sync engine: it must outlive the next refresh. */
const KEPT_TOKEN_VALIDITY_SECONDS = TOKEN_REFRESH_INTERVAL_MS / 1000 + REFRESH_THRESHOLD_SECONDS;

/** The stored session's account with a valid token, or null. */
async function loadSignedInAccount(): Promise<ShellAccount | null> {
  const state = loadAuthState();
  if (!state) return null;
  const accessToken = await getValidAccessToken(KEPT_TOKEN_VALIDITY_SECONDS);
  if (!accessToken) return null;
  const current = loadAuthState() ?? state;
  writeStoredText(ACCOUNT_ID_KEY, current.userId);
  await keychainDelete(KEYCHAIN_KEYS.refreshToken);
  return { userId: current.userId, email: current.accountEmail, accessToken };
}

export function useAccountSession(onReconnected: () => void) {
  const [account, setAccount] = useState<ShellAccount | null>(null);
  const [loading, setLoading] = useState(true);
  const [serverUnreachable, setServerUnreachable] = useState(false);
  const reconnected = useRef(onReconnected);
  reconnected.current = onReconnected;

  const reloadAccount = useCallback(async () => {
    try {
      setAccount(await loadSignedInAccount());
    } catch (error) {
      console.error("Loading the signed-in account failed", error);
    } finally {
      setLoading(false);
    }
  }, []);

  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  // Back from unreachable, whichever answer comes first (the probe's, the approval poll's, a
  // save's): the account and every module are loaded again, once per time the service was lost.
  const offline = useRef(false);
  useEffect(() => {
    setServerReachabilityHandlers(
      () => {
        offline.current = true;
        setServerUnreachable(true);
      },
      () => {
        setServerUnreachable(false);
        if (!offline.current || !mounted.current) return;
        offline.current = false;
        void reloadAccount().then(() => {
          if (mounted.current) reconnected.current();
        });
      },
    );
    void reloadAccount();
  }, [reloadAccount]);

  const signedIn = account !== null;
  useEffect(() => {
    if (!signedIn) return undefined;
    const timer = window.setInterval(() => {
      void getValidAccessToken(KEPT_TOKEN_VALIDITY_SECONDS).then(
        (accessToken) => setAccount((current) => (accessToken && current ? { ...current, accessToken } : null)),
        () => {},
      );
    }, TOKEN_REFRESH_INTERVAL_MS);
    return () => window.clearInterval(timer);
  }, [signedIn]);

  // While unreachable, a probe every 5 seconds; its answer clears the flag (above) and no tick
  // starts after that.
  useEffect(() => {
    if (!serverUnreachable) return undefined;
    let running = false;
    const timer = window.setInterval(() => {
      if (running) return;
      running = true;
      void (async () => {
        try {
          const accessToken = await getValidAccessToken();
          if (accessToken) await serverRequest("GET", "/me", { accessToken });
        } catch {
          // the next tick tries again
        } finally {
          running = false;
        }
      })();
    }, RECONNECT_PROBE_INTERVAL_MS);
    return () => window.clearInterval(timer);
  }, [serverUnreachable]);

  const signedInAs = useCallback((next: ShellAccount) => {
    setAccount(next);
    setLoading(false);
  }, []);

  const signOut = useCallback(async () => {
    await logout();
    setAccount(null);
  }, []);

  return { account, loading, serverUnreachable, signedInAs, signOut };
}
