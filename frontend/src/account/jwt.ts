// Reading the claims of a JWT without checking it (the service checks; the client only
// needs the expiry and, after a provider sign-in, the e-mail to show).
import { isPlainObject } from "../shell/isPlainObject";

function decodeBase64Url(text: string): string | null {
  if (!/^[A-Za-z0-9_-]*={0,2}$/.test(text)) return null;
  const plain = text.replace(/=+$/, "").replace(/-/g, "+").replace(/_/g, "/");
  try {
    const binary = atob(plain + "=".repeat((4 - (plain.length % 4)) % 4));
    return new TextDecoder().decode(Uint8Array.from(binary, (char) => char.charCodeAt(0)));
  } catch {
    return null;
  }
}

/** The payload of a token of exactly three dot-separated parts whose middle one is a JSON object. */
export function jwtPayload(token: string): Record<string, unknown> | null {
  const parts = token.split(".");
  if (parts.length !== 3) return null;
  const text = decodeBase64Url(parts[1]);
  if (text === null) return null;
  try {
    const value = JSON.parse(text) as unknown;
    return isPlainObject(value) ? value : null;
  } catch {
    return null;
  }
}

/** The numeric `exp` claim (seconds since the epoch), or null when unknown. */
export function jwtExpiry(token: string): number | null {
  const exp = jwtPayload(token)?.exp;
  return typeof exp === "number" && Number.isFinite(exp) ? exp : null;
}

/** True when the expiry is known and not after the current whole second. */
export function isJwtExpired(token: string, nowMs = Date.now()): boolean {
  const exp = jwtExpiry(token);
  return exp !== null && exp <= Math.floor(nowMs / 1000);
}

/** The `email` claim of an ID token, trimmed and lower-cased; null when absent or blank. */
export function emailFromIdToken(token: string): string | null {
  const email = jwtPayload(token)?.email;
  if (typeof email !== "string") return null;
  const normalized = email.trim().toLowerCase();
  return normalized === "" ? null : normalized;
}
