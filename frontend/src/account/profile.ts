// The account profile (GET "/me"), read leniently: snake_case keys, and true, 1 or "1" as true.
import { flooredProtocol } from "./protocolFloor";
import { syncServerRequest } from "./serverRequest";

export interface AccountProfile {
  id: string;
  email: string;
  totpEnabled: boolean;
  syncDeviceTrusted: boolean;
  createdAt?: string;
  syncProtocolVersion: number;
  syncKeyId: string | null;
  syncKeyOrigin: string | null;
  syncSuspendedReason: string | null;
  deviceSyncKeyId: string | null;
  hasPassword: boolean;
  hasPasswordWrap: boolean;
  hasRecovery: boolean;
  otherKeyedDeviceCount: number;
}

const truthy = (value: unknown) => value === true || value === 1 || value === "1";
const nonEmpty = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);
const numberOr = (value: unknown, fallback: number) => (typeof value === "number" && Number.isFinite(value) ? value : fallback);

export function normalizeAccountProfile(answer: unknown): AccountProfile {
  const raw = (typeof answer === "object" && answer !== null ? answer : {}) as Record<string, unknown>;
  const createdAt = raw.createdAt ?? raw.created_at;
  const profile: AccountProfile = {
    id: typeof raw.id === "string" ? raw.id : "",
    email: typeof raw.email === "string" ? raw.email : "",
    totpEnabled: truthy(raw.totpEnabled ?? raw.totp_enabled),
    syncDeviceTrusted: truthy(raw.syncDeviceTrusted ?? raw.sync_device_trusted),
    syncProtocolVersion: numberOr(raw.syncProtocolVersion, 1),
    syncKeyId: nonEmpty(raw.syncKeyId),
    syncKeyOrigin: nonEmpty(raw.syncKeyOrigin),
    syncSuspendedReason: nonEmpty(raw.syncSuspendedReason),
    deviceSyncKeyId: nonEmpty(raw.deviceSyncKeyId),
    hasPassword: truthy(raw.hasPassword),
    hasPasswordWrap: truthy(raw.hasPasswordWrap),
    hasRecovery: truthy(raw.hasRecovery),
    otherKeyedDeviceCount: numberOr(raw.otherKeyedDeviceCount, 0),
  };
  if (typeof createdAt === "string") profile.createdAt = createdAt;
  return profile;
}

/** The profile, with the sync protocol never below one this device has already seen. */
export async function fetchAccountProfile(accessToken: string): Promise<AccountProfile> {
  const profile = normalizeAccountProfile(await syncServerRequest("GET", "/me", { accessToken }));
  profile.syncProtocolVersion = flooredProtocol(profile.syncProtocolVersion);
  return profile;
}
