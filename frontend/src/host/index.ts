export { hasHostBridge, type KelvaraBridge, type HostCallback } from "./bridge";
export { invokeCommand, registerCallback, type CommandArgs } from "./invoke";
export { listenEvent, unlistenEvent, type HostEvent, type Unlisten } from "./events";
export { IpcChannel } from "./ipc-channel";
export { ResourceHandle } from "./resource";
export { batchExecuted, batchRows, SqlDatabase, type BatchAnswer, type ExecuteResult, type SqlRow, type SqlStatement, type SqlValue } from "./sql";
export { AppUpdate, checkForUpdate, type DownloadEvent, type UpdaterOptions } from "./updater";
export { openUrl, revealItemInDir } from "./opener";
export { openDialog, type OpenDialogOptions } from "./dialog";
