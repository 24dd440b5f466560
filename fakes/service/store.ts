// The service's state: plain JSON-able records in memory, optionally kept in a file. Each
// area of endpoints keeps its records here under its own keys.
import { randomUUID } from "node:crypto";
import { existsSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { emptyAiState, type AiState } from "./areas/assistant";
import { randomToken } from "./tokens";

export type AgeBand = "under16" | "16to17" | "adult";
export const AGE_BANDS: readonly AgeBand[] = ["under16", "16to17", "adult"];

export interface AgePolicy {
  band: AgeBand;
  source: string;
  recordedAt: string;
  version: number;
}

export interface Account {
  id: string;
  email: string;
  name: string | null;
  passwordHash: string | null;
  createdAt: string;
  emailVerified: boolean;
  agePolicy: AgePolicy;
  googleSub: string | null;
  appleSub: string | null;
  totp: { enabled: boolean; secret: string | null; pendingSecret: string | null; lastUsedStep: number; backupCodeHashes: string[] };
  /** Sync state of the account (key ids, wraps, suspension); grown by the sync endpoints. */
  sync: { protocolVersion: number; suspendedReason: string | null; keyUpdate: unknown };
}

export interface Device {
  accountId: string;
  id: string;
  name: string;
  platform: string;
  createdAt: string;
  lastSeenAt: string;
  trusted: boolean;
}

/** One signed-in device: its refresh tokens rotate within the session. */
export interface Session {
  id: string;
  accountId: string;
  deviceId: string;
  createdAt: string;
  revoked: boolean;
  mfaVerified: boolean;
}

export interface RefreshToken {
  sessionId: string;
  expiresAt: number;
  usedAt: string | null;
}

export interface OutboxMessage {
  id: string;
  to: string;
  kind: "verify-email" | "reset-password";
  token: string;
  link: string;
  locale: string | null;
  sentAt: string;
}

export interface EmailToken {
  accountId: string;
  kind: OutboxMessage["kind"];
  expiresAt: number;
  used: boolean;
}

export interface AppleFlow {
  id: string;
  pollTokenHash: string;
  nonce: string;
  createdAt: number;
  status: "pending" | "complete" | "failed";
  code: string | null;
  name: string | null;
}

export interface AppleCode {
  flowId: string;
  nonce: string;
  sub: string;
  email: string;
  used: boolean;
}

export interface State {
  version: 1;
  signingSecret: string;
  accounts: Record<string, Account>;
  /** Keyed by account id, "|" and device id. */
  devices: Record<string, Device>;
  sessions: Record<string, Session>;
  /** Keyed by the token's hash. */
  refreshTokens: Record<string, RefreshToken>;
  emailTokens: Record<string, EmailToken>;
  outbox: OutboxMessage[];
  appleFlows: Record<string, AppleFlow>;
  appleCodes: Record<string, AppleCode>;
  /** Sign-in attempts per e-mail address, for throttling: times in ms. */
  failedLogins: Record<string, number[]>;
  verifyRequests: Record<string, number[]>;
  ai: AiState;
}

export function emptyState(): State {
  return {
    version: 1,
    signingSecret: randomToken(32),
    accounts: {},
    devices: {},
    sessions: {},
    refreshTokens: {},
    emailTokens: {},
    outbox: [],
    appleFlows: {},
    appleCodes: {},
    failedLogins: {},
    verifyRequests: {},
    ai: emptyAiState(),
  };
}

export const deviceKey = (accountId: string, deviceId: string) => `${accountId}|${deviceId}`;
export const newId = () => randomUUID();

export class Store {
  state: State;

  constructor(private readonly file?: string) {
    this.state = file && existsSync(file) ? { ...emptyState(), ...(JSON.parse(readFileSync(file, "utf8")) as State) } : emptyState();
  }

  /** Writes the state to its file (atomically) when one was named. */
  save(): void {
    if (!this.file) return;
    const temporary = `${this.file}.tmp`;
    writeFileSync(temporary, JSON.stringify(this.state, null, 1), { mode: 0o600 });
    renameSync(temporary, this.file);
  }

  reset(): void {
    this.state = emptyState();
    this.save();
  }

  accountByEmail(email: string): Account | undefined {
    const wanted = normalizeEmail(email);
    return Object.values(this.state.accounts).find((account) => account.email === wanted);
  }

  devicesOf(accountId: string): Device[] {
    return Object.values(this.state.devices).filter((device) => device.accountId === accountId);
  }
}

export const normalizeEmail = (email: string) => email.trim().toLowerCase();
