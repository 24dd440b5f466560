// The key layer's public names.
export { createSyncKeyManager } from "./createKeyManager";
export { SyncKeyManager, type DataKey, type LegacyOutcome, type PasswordKeyUpdate } from "./keyManager";
export { SyncKeyExchangeError, SyncKeyManagerError, WrongSyncPasswordError, isKeyManagerError } from "./errors";
export { evaluateKeyState, keyStateMessage, type KeyState, type UnlockOptions } from "./keyState";
export { resolveSyncKey, type ResolvedSyncKey } from "./resolveSyncKey";
export { encodeRecoveryCode, groupRecoveryCode, parseRecoveryCode } from "./recoveryCode";
export { SYNC_KEY_STORE } from "./dataKeyRecord";
