// The folders (and files) whose mutants are counted apart: the riskiest pure code.
export const GROUPS = {
  // The protocol's pure code; the key manager, key server and run-key resolution talk to the
  // host and the service and are tested through them (integration tests), out of reach here.
  sync: [
    "src/account/sync/keys/bytes.ts",
    "src/account/sync/keys/keyMaterial.ts",
    "src/account/sync/keys/recoveryCode.ts",
    "src/account/sync/keys/labels.ts",
    "src/account/sync/keys/dataKeyRecord.ts",
    "src/account/sync/keys/keyState.ts",
    "src/account/sync/approval/approvalCrypto.ts",
    "src/account/sync/engine/cutoff.ts",
    "src/account/sync/syncState.ts",
  ],
  // What a pull or a push answer writes beside the rows: the change log, the rows to send again
  // or to read again, the deletion records; reached through the host (integration tests).
  "sync engine": [
    "src/account/sync/engine/applyRemote.ts",
    "src/account/sync/engine/pushAnswer.ts",
    "src/account/sync/engine/changeLog.ts",
    "src/account/sync/engine/remoteRetries.ts",
    "src/account/sync/engine/syncBookkeeping.ts",
  ],
  backup: ["src/backup/validate.ts", "src/backup/values.ts", "src/backup/export.ts"],
  "number reader": ["src/shell/numberReader.ts"],
  wallet: ["src/wallet/money.ts", "src/wallet/tax.ts", "src/wallet/forecast.ts", "src/wallet/cards.ts", "src/wallet/investments.ts"],
  subscriptions: ["src/wallet/subscriptions/renewal.ts", "src/wallet/subscriptions/shares.ts"],
  "tracker totals": ["src/tracker/dashboard/stats.ts", "src/tracker/dashboard/sleepStats.ts"],
  "nutrition totals": ["src/nutrition/page/model.ts"],
  "recipe scaling": ["src/recipes/scaling.ts"],
  "files coverage": ["src/files/coverage.ts"],
  "workout statistics": ["src/workouts/stats/*.ts"],
};

// Groups whose code is reached through the real host: their integration test files join the
// unit tests in the run (the run then needs the test build's kelvara-harness).
export const INTEGRATION_TESTS = {
  backup: ["tests/integration/backup.test.ts"],
  sync: ["tests/integration/sync-key-store.test.ts", "tests/integration/sync-session-refresh.test.ts"],
  "sync engine": ["tests/integration/sync-store.test.ts", "tests/integration/all-or-nothing.test.ts"],
};
