// Where this device can stand with the account's data key (a key error carries one).
export interface UnlockOptions {
  approveFromDevice: boolean;
  recoveryCode: boolean;
  password: boolean;
}

export type KeyState =
  | { kind: "serverLegacy" }
  | { kind: "keychainLocked" }
  | { kind: "suspended"; reason: string }
  | { kind: "untrusted" }
  | { kind: "legacyMigration"; keyId: string }
  // The stored key is another than the account's; it is kept until a new one is stored.
  | { kind: "mismatch"; options: UnlockOptions }
  | { kind: "keyed"; keyId: string; needsDeviceRegistration: boolean }
  | { kind: "keyless"; options: UnlockOptions }
  | { kind: "noAccountKey" };
