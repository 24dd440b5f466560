// The account module's face: what the rest of the front end uses of it. Re-exports only.
export { logout } from "./accountApi";
export { AGE_POLICY_CHANGED_EVENT, AGE_POLICY_KEY, ageSafeUrl, assertAdultFeatureAllowed, assertOnlineFeatureAllowed, createAgeRestrictionError, ensureAgePolicy, installAgePolicy, isAdultAccount, isOnlineFeatureAllowed } from "./agePolicy";
export { loadAuthState } from "./authState";
export { loadApprovalPrompt, loadDeviceTrust, loadLoginDialog, loadPasswordKeyUpdate, loadSyncFooter, loadSyncSessionControl } from "./lazyParts";
export { KEYCHAIN_KEYS, keychainDelete, keychainGet, keychainRead, keychainSet } from "./keychain";
export { AccountSettingsPanel } from "./panel/AccountSettingsPanel";
export { EmailVerificationBanner } from "./panel/EmailVerificationBanner";
export type { KeyUpdateFor } from "./panel/PasswordChangeForm";
export { TwoFactorSettingsPanel } from "./panel/TwoFactorSettingsPanel";
export { API_BASE_URL, createServerError, serverRequest, setServerReachabilityHandlers } from "./serverRequest";
export { ACCOUNT_ID_KEY, REFRESH_THRESHOLD_SECONDS, getValidAccessToken } from "./session";
export type { SignInOptions } from "./signIn/LoginDialog";
export type { Approval } from "./sync/approval/approvalApi";
