import { SYNC_KEY_STORE } from "./dataKeyRecord";
import { deriveSyncKey } from "./deriveSyncKey";
import { SyncKeyManager } from "./keyManager";
import { createSyncKeyServer, type TokenGetter } from "./keyServer";

/** A key manager of the account that talks to the service and keeps its key in the credential store. */
export function createSyncKeyManager(accountId: string, getToken: TokenGetter): SyncKeyManager {
  return new SyncKeyManager(createSyncKeyServer(getToken), SYNC_KEY_STORE, accountId, deriveSyncKey);
}
