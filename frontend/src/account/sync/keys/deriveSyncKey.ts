// The 32-byte key the host derives from the account password and account id (Argon2id).
import { invokeCommand } from "../../../host";

export async function deriveSyncKey(password: string, accountId: string): Promise<Uint8Array<ArrayBuffer>> {
  const values = await invokeCommand<unknown>("derive_sync_key", { password, accountId });
  if (!Array.isArray(values) || values.length !== 32 || !values.every((value) => Number.isInteger(value) && value >= 0 && value <= 255))
    throw new Error("derive_sync_key answered something other than 32 bytes");
  return new Uint8Array(values as number[]);
}
