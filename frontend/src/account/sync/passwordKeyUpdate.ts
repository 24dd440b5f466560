// The data key's password wrap, re-made for a new password before the change is sent.
import type { AccountProfile } from "../profile";
import { getValidAccessToken } from "../session";
import { createSyncKeyManager } from "./keys/createKeyManager";
import type { PasswordKeyUpdate } from "./keys/keyManager";

export function syncKeyUpdateFor(oldPassword: string, newPassword: string, profile: AccountProfile): Promise<PasswordKeyUpdate> {
  return createSyncKeyManager(profile.id, getValidAccessToken).passwordChangeKeyUpdate(oldPassword, newPassword);
}
