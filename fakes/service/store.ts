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
  sync: AccountSync;
}

/** What the service keeps of an account's sync: key ids and wraps, never a key. */
export interface AccountSync {
  protocolVersion: number;
  suspendedReason: string | null;
  keyId: string | null;
  /** "DEVICE" (made by a device), "LEGACY" (registered over data of protocol 1), "RESET". */
  keyOrigin: string | null;
  passwordWrap: string | null;
  recoveryWrap: string | null;
  /** Rows were pushed without a key id (protocol 1). */
  legacyData: boolean;
}

export const newAccountSync = (): AccountSync => ({
  protocolVersion: 2,
  suspendedReason: null,
  keyId: null,
  keyOrigin: null,
  passwordWrap: null,
  recoveryWrap: null,
  legacyData: false,
});

/** A pushed row as the service keeps it: cipher text it cannot read. */
export interface StoredSyncRow {
  tableName: string;
  rowId: string;
  encryptedData: string;
  clientUpdatedAt: string;
  keyId: string | null;
  /** The service's time when it stored the row; pulls "since" compare it. */
  serverUpdatedAt: string;
  /** The device that wrote it (its own later pulls leave it out). */
  writerDeviceId?: string;
}

export interface StoredTombstone {
  tableName: string;
  rowId: string;
  deletedAt: string;
  keyId: string | null;
  serverUpdatedAt: string;
  writerDeviceId?: string;
}

export interface AccountSyncData {
  /** Keyed by table name, "|" and row id. */
  rows: Record<string, StoredSyncRow>;
  tombstones: Record<string, StoredTombstone>;
}

export type ApprovalStatus = "PENDING" | "ACCEPTED" | "APPROVED" | "DENIED" | "EXPIRED" | "CANCELLED";

export interface Approval {
  id: string;
  accountId: string;
  /** The device that asked. */
  requesterDeviceId: string;
  /** The device that accepted (protocol 2) or approved. */
  approverDeviceId: string | null;
  protocol: number;
  purpose: "TRUST" | "KEY_ONLY";
  status: ApprovalStatus;
  commitment: string | null;
  deviceName: string;
  platform: string;
  ipHint: string;
  /** Protocol 1: the number the requester shows and the choices the approver gets. */
  number: string | null;
  numbers: string[];
  createdAt: number;
  expiresAt: number;
  approverPub: string | null;
  requesterPub: string | null;
  requesterNonce: string | null;
  transferKey: string | null;
  denyReason: string | null;
  emailSent: boolean;
  emailCodeHash: string | null;
  emailAttempts: number;
}

export interface Device {
  accountId: string;
  id: string;
  name: string;
  platform: string;
  createdAt: string;
  lastSeenAt: string;
  trusted: boolean;
  /** The data key id this device registered (never the key). */
  syncKeyId?: string | null;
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
  kind: "verify-email" | "reset-password" | "approval-code";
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
  /** Keyed by account id. */
  syncData: Record<string, AccountSyncData>;
  approvals: Record<string, Approval>;
  /** The last time stamp given to a sync change (kept strictly increasing). */
  lastSyncStamp: number;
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
    syncData: {},
    approvals: {},
    lastSyncStamp: 0,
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

  syncDataOf(accountId: string): AccountSyncData {
    this.state.syncData[accountId] ??= { rows: {}, tombstones: {} };
    return this.state.syncData[accountId];
  }

  devicesOf(accountId: string): Device[] {
    return Object.values(this.state.devices).filter((device) => device.accountId === accountId);
  }
}

export const normalizeEmail = (email: string) => email.trim().toLowerCase();
