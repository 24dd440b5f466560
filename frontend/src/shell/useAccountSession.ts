// The shell's side of the account: the signed-in account at start, the token refreshed every
// 720 seconds, and the service's reachability with a 5-second probe while it is unreachable.
import { useCallback, useEffect, useRef, useState } from "react";
import { logout } from "../account/accountApi";
import { loadAuthState } from "../account/authState";
import { KEYCHAIN_KEYS, keychainDelete } from "../account/keychain";
import { serverRequest, setServerReachabilityHandlers } from "../account/serverRequest";
import { ACCOUNT_ID_KEY, getValidAccessToken } from "../account/session";
import { writeStoredText } from "./storage";

export interface ShellAccount {
  userId: string;
  email: string;
  accessToken: string;
}

export const TOKEN_REFRESH_INTERVAL_MS = 720_000;
export const RECONNECT_PROBE_INTERVAL_MS = 5_000;

/** The stored session's account with a valid token, or null. */
async function loadSignedInAccount(): Promise<ShellAccount | null> {
  const state = loadAuthState();
  if (!state) return null;
  const accessToken = await getValidAccessToken();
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

  useEffect(() => {
    setServerReachabilityHandlers(
      () => setServerUnreachable(true),
      () => setServerUnreachable(false),
    );
    void reloadAccount();
  }, [reloadAccount]);

  const signedIn = account !== null;
  useEffect(() => {
    if (!signedIn) return undefined;
    const timer = window.setInterval(() => {
      void getValidAccessToken().then(
        (accessToken) => setAccount((current) => (accessToken && current ? { ...current, accessToken } : null)),
        () => {},
      );
    }, TOKEN_REFRESH_INTERVAL_MS);
    return () => window.clearInterval(timer);
  }, [signedIn]);

  const mounted = useRef(true);
  useEffect(
    () => () => {
      mounted.current = false;
    },
    [],
  );

  // A tick already under way finishes its reload even when another answer has cleared the flag
  // meanwhile (the probe's own token refresh does that); no tick starts after that.
  useEffect(() => {
    if (!serverUnreachable) return undefined;
    let stopped = false;
    let running = false;
    const timer = window.setInterval(() => {
      if (stopped || running) return;
      running = true;
      void (async () => {
        try {
          const accessToken = await getValidAccessToken();
          if (!accessToken) return;
          await serverRequest("GET", "/me", { accessToken });
          if (!mounted.current) return;
          stopped = true;
          setServerUnreachable(false);
          await reloadAccount();
          reconnected.current();
        } catch {
          // the next tick tries again
        } finally {
          running = false;
        }
      })();
    }, RECONNECT_PROBE_INTERVAL_MS);
    return () => {
      stopped = true;
      window.clearInterval(timer);
    };
  }, [serverUnreachable, reloadAccount]);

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
