// Which stored pictures the page may load: embedded images, or web addresses that are not this machine.
import { ageSafeUrl } from "../../account";
import { remoteWebAddress } from "../../shell/ownMachine";

/** Whether a typed address is one the picture rule accepts: `data:image/…`, or http(s) to a host that is not this machine. */
export function isAcceptedPictureAddress(value: string): boolean {
  const trimmed = value.trim();
  return /^data:image\//i.test(trimmed) || remoteWebAddress(trimmed) !== null;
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
