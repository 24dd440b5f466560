// Which stored pictures the page may load: embedded images, or web addresses that are not this machine.
import { ageSafeUrl } from "../../account/agePolicy";

const LOOPBACK_V4 = /^127\.\d+\.\d+\.\d+$/;

function isOwnMachine(hostname: string): boolean {
  const host = hostname.toLowerCase().replace(/^\[|\]$/g, "");
  return (
    host === "localhost" ||
    host.endsWith(".localhost") ||
    LOOPBACK_V4.test(host) ||
    host === "0.0.0.0" ||
    host === "::" ||
    host === "::1" ||
    /^::ffff:(127\.|7f[0-9a-f]{2}:)/.test(host) ||
    host === "::ffff:0:0"
  );
}

/** Whether a typed address is one the picture rule accepts: `data:image/…`, or http(s) to a host that is not this machine. */
export function isAcceptedPictureAddress(value: string): boolean {
  const trimmed = value.trim();
  if (/^data:image\//i.test(trimmed)) return true;
  try {
    const url = new URL(trimmed);
    return (url.protocol === "https:" || url.protocol === "http:") && !isOwnMachine(url.hostname);
  } catch {
    return false;
  }
}

/**
 * The picture's address when it may be shown: an accepted address, web addresses only while
 * the age band allows online features. Anything else (file:, other schemes, loopback hosts,
 * unreadable addresses) is never loaded.
 */
export function safePictureUrl(value: string | null | undefined): string | undefined {
  const trimmed = (value ?? "").trim();
  if (!isAcceptedPictureAddress(trimmed)) return undefined;
  return /^data:/i.test(trimmed) ? trimmed : ageSafeUrl(new URL(trimmed).href);
}
