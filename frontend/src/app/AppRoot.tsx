import { useEffect, type ReactNode } from "react";
import { AGE_POLICY_CHANGED_EVENT, AGE_POLICY_KEY, isOnlineFeatureAllowed, serverRequest, getValidAccessToken } from "../account";
import { FONT_HOST } from "../build-settings";
const FONT_QUERY = "family=Sora:wght@400;500;600;700&display=swap";
const FONT_LINK_ID = "kelvara-web-font";

/** The web-font stylesheet address, or null when the build names no font host. */
export function webFontHref(fontHost: string): string | null {
  const host = fontHost.trim().replace(/\/+$/, "");
  return host ? `${host}/css2?${FONT_QUERY}` : null;
}

function syncFontLink(href: string | null): void {
  const existing = document.getElementById(FONT_LINK_ID);
  if (!href || !isOnlineFeatureAllowed()) {
    existing?.remove();
    return;
  }
  if (existing) return;
  const link = document.createElement("link");
  link.id = FONT_LINK_ID;
  link.rel = "stylesheet";
  link.href = href;
  document.head.appendChild(link);
}

/** Asks the service for the account once, so its answer refreshes the stored age policy. */
async function probeAccount(): Promise<void> {
  try {
    const accessToken = await getValidAccessToken();
    if (accessToken) await serverRequest("GET", "/me", { accessToken });
  } catch {
    // the answer matters only for the policy it carries
  }
}

/** Root wrapper: keeps the web-font link in step with the stored age band; probes the account at mount. */
export function AppRoot({ children, fontHost = FONT_HOST }: { children: ReactNode; fontHost?: string }) {
  useEffect(() => {
    const href = webFontHref(fontHost);
    const update = () => syncFontLink(href);
    const onStorage = (event: StorageEvent) => {
      if (event.key === null || event.key === AGE_POLICY_KEY) update();
    };
    update();
    window.addEventListener(AGE_POLICY_CHANGED_EVENT, update);
    window.addEventListener("storage", onStorage);
    return () => {
      window.removeEventListener(AGE_POLICY_CHANGED_EVENT, update);
      window.removeEventListener("storage", onStorage);
    };
  }, [fontHost]);
  useEffect(() => {
    void probeAccount();
  }, []);
  return <>{children}</>;
}
