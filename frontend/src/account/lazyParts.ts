// The account's parts that load apart from the first script, on first use.
export const loadLoginDialog = () => import("./signIn/LoginDialog");
export const loadSyncFooter = () => import("./sync/views/ShellSyncFooter");
export const loadApprovalPrompt = () => import("./sync/views/ApprovalPromptDialog");
export const loadDeviceTrust = () => import("./sync/deviceTrust");
export const loadSyncSessionControl = () => import("./sync/sessionControl");
export const loadPasswordKeyUpdate = () => import("./sync/passwordKeyUpdate");
