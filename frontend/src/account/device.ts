// How this device identifies itself to the service.
import { invokeCommand } from "../host";

export const DEVICE_PLATFORM = "MAC";

const normalize = (id: unknown) => (typeof id === "string" ? id.trim().toLowerCase() : "");

/** The machine's stable identifier, trimmed and lower-cased; command failures propagate. */
export async function getStableDeviceId(): Promise<string> {
  const id = normalize(await invokeCommand<string>("get_stable_device_id"));
  if (!id) throw new Error("Empty device ID");
  return id;
}

/**
 * The id this device signs in with: the stable id, else the fingerprint kept in the
 * credential store (so that a machine without a stable id stays one device of the account).
 */
export async function accountDeviceId(): Promise<string> {
  try {
    return await getStableDeviceId();
  } catch {
    const fingerprint = normalize(await invokeCommand<string>("get_or_create_device_fingerprint"));
    if (!fingerprint) throw new Error("Empty device ID");
    return fingerprint;
  }
}

/** The id sent at sign-in: `accountDeviceId`, and a random one only when even the store fails. */
export async function signInDeviceId(): Promise<string> {
  try {
    return await accountDeviceId();
  } catch {
    return crypto.randomUUID();
  }
}

/** "Kelvara • " and the platform the web view reports, or "Desktop". */
export function deviceDisplayName(): string {
  const nav = typeof navigator === "undefined" ? undefined : navigator;
  const data = (nav as { userAgentData?: { platform?: unknown } } | undefined)?.userAgentData;
  const reported = typeof data?.platform === "string" && data.platform.trim() ? data.platform : nav?.platform;
  const platform = typeof reported === "string" ? reported.trim() : "";
  return `Kelvara • ${platform || "Desktop"}`;
}
