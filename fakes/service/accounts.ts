// Accounts, their devices and sessions: what every way of signing in shares.
import type { ServiceCore } from "./core";
import { ServiceError, optionalText, textField } from "./http";
import {
  AGE_BANDS,
  deviceKey,
  newAccountSync,
  newId,
  normalizeEmail,
  type Account,
  type AgeBand,
  type AgePolicy,
  type Session,
} from "./store";
import { randomToken, signJwt, tokenHash } from "./tokens";
import { matchTotp } from "./totp";

export interface DeviceFields {
  deviceId: string;
  deviceName: string;
  platform: string;
}

export function deviceFields(body: Record<string, unknown>): DeviceFields {
  return {
    deviceId: textField(body, "deviceId", "DEVICE_ID_REQUIRED").trim().toLowerCase(),
    deviceName: optionalText(body, "deviceName")?.trim() ?? "Device",
    platform: optionalText(body, "platform") ?? "",
  };
}

/** The declared age band of a registration; absent or malformed: AGE_DECLARATION_REQUIRED; under 16: refused. */
export function ageDeclaration(core: ServiceCore, body: Record<string, unknown>): AgePolicy {
  const declaration = body.ageDeclaration as { band?: unknown; source?: unknown } | undefined;
  const band = declaration?.band;
  const source = declaration?.source;
  if (
    typeof declaration !== "object" ||
    declaration === null ||
    !AGE_BANDS.includes(band as AgeBand) ||
    (source !== "self_declared" && source !== "apple_declared")
  )
    throw new ServiceError(403, "AGE_DECLARATION_REQUIRED");
  if (band === "under16") throw new ServiceError(403, "ACCOUNT_AGE_RESTRICTED");
  return { band: band as AgeBand, source: source as string, recordedAt: core.clock.iso(), version: 1 };
}

export function isEmail(text: string): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text);
}

export function createAccount(
  core: ServiceCore,
  fields: { email: string; name: string | null; passwordHash: string | null; agePolicy: AgePolicy; emailVerified: boolean },
): Account {
  const account: Account = {
    id: newId(),
    email: normalizeEmail(fields.email),
    name: fields.name,
    passwordHash: fields.passwordHash,
    createdAt: core.clock.iso(),
    emailVerified: fields.emailVerified,
    agePolicy: fields.agePolicy,
    googleSub: null,
    appleSub: null,
    totp: { enabled: false, secret: null, pendingSecret: null, lastUsedStep: -1, backupCodeHashes: [] },
    sync: newAccountSync(),
  };
  core.store.state.accounts[account.id] = account;
  return account;
}

/** Refuses a sign-in from a device the account may not link (limits on both sides). */
export function assertDeviceMayLink(core: ServiceCore, accountId: string | null, deviceId: string): void {
  const { devices } = core.store.state;
  if (accountId && devices[deviceKey(accountId, deviceId)]) return;
  if (accountId && core.store.devicesOf(accountId).length >= core.settings.deviceLimit)
    throw new ServiceError(403, "DEVICE_LIMIT_REACHED");
  const accountsOnDevice = Object.values(devices).filter((device) => device.id === deviceId).length;
  if (accountsOnDevice >= core.settings.deviceAccountLimit) throw new ServiceError(403, "DEVICE_ACCOUNT_LIMIT_REACHED");
}

/**
 * Checks the second factor of an account that has one: a six-digit code of the current
 * window (each good once) or an unused backup code. True when a factor was checked.
 */
export function checkSecondFactor(core: ServiceCore, account: Account, given: unknown): boolean {
  if (!account.totp.enabled || !account.totp.secret) return false;
  const code = typeof given === "string" ? given.trim() : "";
  if (!code) throw new ServiceError(401, "TOTP_REQUIRED");
  const step = matchTotp(account.totp.secret, code, core.clock.nowSeconds(), account.totp.lastUsedStep);
  if (step !== null) {
    account.totp.lastUsedStep = step;
    return true;
  }
  const backup = account.totp.backupCodeHashes.indexOf(tokenHash(code.toUpperCase()));
  if (backup < 0) throw new ServiceError(401, "INVALID_TOTP");
  account.totp.backupCodeHashes.splice(backup, 1);
  return true;
}

export interface TokenPair {
  accessToken: string;
  refreshToken: string;
}

/** A new access token and a new refresh token of a session. */
export function issueTokens(core: ServiceCore, session: Session): TokenPair {
  const now = core.clock.nowSeconds();
  const accessToken = signJwt(
    { typ: "access", jti: randomToken(12), sub: session.accountId, sid: session.id, did: session.deviceId, iat: now, exp: now + core.settings.accessTokenTtlSeconds },
    core.store.state.signingSecret,
  );
  const refreshToken = randomToken();
  core.store.state.refreshTokens[tokenHash(refreshToken)] = {
    sessionId: session.id,
    expiresAt: core.clock.now() + core.settings.refreshTokenTtlSeconds * 1000,
    usedAt: null,
  };
  return { accessToken, refreshToken };
}

/** Links the device (after `assertDeviceMayLink`) and opens a session on it. */
export function openSession(core: ServiceCore, account: Account, device: DeviceFields, mfaVerified: boolean): TokenPair {
  assertDeviceMayLink(core, account.id, device.deviceId);
  const key = deviceKey(account.id, device.deviceId);
  const now = core.clock.iso();
  const existing = core.store.state.devices[key];
  if (existing) {
    existing.name = device.deviceName;
    existing.platform = device.platform;
    existing.lastSeenAt = now;
  } else {
    const first = core.store.devicesOf(account.id).length === 0;
    core.store.state.devices[key] = {
      accountId: account.id,
      id: device.deviceId,
      name: device.deviceName,
      platform: device.platform,
      createdAt: now,
      lastSeenAt: now,
      trusted: first,
    };
  }
  const session: Session = {
    id: newId(),
    accountId: account.id,
    deviceId: device.deviceId,
    createdAt: now,
    revoked: false,
    mfaVerified,
  };
  core.store.state.sessions[session.id] = session;
  return issueTokens(core, session);
}

export function revokeSessions(core: ServiceCore, which: (session: Session) => boolean): void {
  for (const session of Object.values(core.store.state.sessions)) if (which(session)) session.revoked = true;
}

/** The answer of every successful sign-in. */
export function signInAnswer(account: Account, tokens: TokenPair, extra: { mfaVerified: boolean; isNewUser: boolean }) {
  return {
    ...tokens,
    userId: account.id,
    email: account.email,
    agePolicy: account.agePolicy,
    syncMfaVerified: extra.mfaVerified,
    isNewUser: extra.isNewUser,
  };
}

/** Signs in (or registers) the account of a verified provider identity. */
export function providerSignIn(
  core: ServiceCore,
  body: Record<string, unknown>,
  identity: { provider: "google" | "apple"; sub: string; email: string; name: string | null },
) {
  const device = deviceFields(body);
  const field = identity.provider === "google" ? "googleSub" : "appleSub";
  let account =
    Object.values(core.store.state.accounts).find((candidate) => candidate[field] === identity.sub) ??
    core.store.accountByEmail(identity.email);
  const declared = body.ageDeclaration === undefined ? null : ageDeclaration(core, body);
  const isNewUser = !account;
  if (!account) {
    if (!declared) throw new ServiceError(403, "AGE_DECLARATION_REQUIRED");
    assertDeviceMayLink(core, null, device.deviceId);
    account = createAccount(core, {
      email: identity.email,
      name: identity.name,
      passwordHash: null,
      agePolicy: declared,
      emailVerified: true,
    });
  }
  const mfaVerified = checkSecondFactor(core, account, body.totpToken);
  const tokens = openSession(core, account, device, mfaVerified);
  account[field] = identity.sub;
  return signInAnswer(account, tokens, { mfaVerified, isNewUser });
}
