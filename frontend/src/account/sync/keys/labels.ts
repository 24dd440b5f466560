// Fixed texts that keep each use of a key or secret apart. Identical on every device and never sent.
export const KEY_ID_LABEL = "kelvara-sync/v2/key-id";
export const COMMITMENT_LABEL = "kelvara-sync/v2/approval-commitment";
export const CONFIRMATION_LABEL = "kelvara-sync/v2/approval-confirmation";
export const WRAP_LABEL = "kelvara-sync/v2/approval-wrap";
export const RECOVERY_LABEL = "kelvara-sync/v2/recovery-key";
/** Put before the key id in the additional data of the recovery wrap. */
export const RECOVERY_AAD_PREFIX = "kelvara-sync/v2/recovery-wrap|";
