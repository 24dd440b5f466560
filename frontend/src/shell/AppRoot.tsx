import { useEffect, type ReactNode } from "react";
import { FONT_HOST } from "../build-settings";
import { readStoredJson } from "./storage";

export const AGE_POLICY_KEY = "kelvara.age.policy.v1";
export const AGE_POLICY_CHANGED_EVENT = "kelvara-age-policy-changed";
const FONT_QUERY = "family=Sora:wght@400;500;600;700&display=swap";
const FONT_LINK_ID = "kelvara-web-font";

/** The web-font stylesheet address, or null when the build names no font host. */
export function webFontHref(fontHost: string): string | null {
  const host = fontHost.trim().replace(/\/+$/, "");
  return host ? `${host}/css2?${FONT_QUERY}` : null;
}

/** Online resources (the web font among them) load unless the stored age band is "under16". */
export function storedBandAllowsOnline(): boolean {
  const policy = readStoredJson(AGE_POLICY_KEY);
  return !(policy !== null && typeof policy === "object" && (policy as { band?: unknown }).band === "under16");
}

function syncFontLink(href: string | null): void {
  const existing = document.getElementById(FONT_LINK_ID);
  if (!href || !storedBandAllowsOnline()) {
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

/** Root wrapper: keeps the web-font link in step with the stored age band. */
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
  return <>{children}</>;
}
