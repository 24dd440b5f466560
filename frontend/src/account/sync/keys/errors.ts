// The errors of the key layer: each carries a `code`, and its class name as `name`.
import type { KeyState } from "./keyStateTypes";

export type SyncKeyExchangeCode = "INVALID_PUBLIC_KEY" | "INVALID_COMMITMENT" | "INVALID_RECOVERY_CODE" | "DECRYPTION_FAILED";

export class SyncKeyExchangeError extends Error {
  override readonly name = "SyncKeyExchangeError";
  constructor(readonly code: SyncKeyExchangeCode) {
    super(code);
  }
}

export class WrongSyncPasswordError extends Error {
  override readonly name = "WrongSyncPasswordError";
  readonly code = "WRONG_SYNC_PASSWORD";
  constructor() {
    super("Password di sincronizzazione errata: reinseriscila per sincronizzare");
  }
}

export type SyncKeyManagerCode =
  | "LOCAL_KEY_UNAVAILABLE"
  | "NOT_KEYED"
  | "SERVER_LEGACY"
  | "NO_PASSWORD_WRAP"
  | "WRONG_PASSWORD"
  | "NO_RECOVERY"
  | "WRONG_RECOVERY_CODE"
  | "KEY_ID_MISMATCH"
  | "STORAGE_FAILED";

export class SyncKeyManagerError extends Error {
  override readonly name = "SyncKeyManagerError";
  constructor(
    readonly code: SyncKeyManagerCode,
    readonly state?: KeyState,
  ) {
    super(code);
  }
}

export const isKeyManagerError = (error: unknown, code?: SyncKeyManagerCode): error is SyncKeyManagerError =>
  error instanceof SyncKeyManagerError && (code === undefined || error.code === code);
