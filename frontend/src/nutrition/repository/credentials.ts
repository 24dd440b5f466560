// The FatSecret credentials of the active profile, kept in the credential store. Values an
// older database holds in app_settings are moved there once per page load and erased.
import { keychainGet, keychainSet } from "../../account";
import { getActiveDatabaseProfileId, openRepositoryDatabase, readAppSettingOn } from "../../data";
import { nutritionSettingKey } from "../constants";

export const FATSECRET_CREDENTIALS = ["consumerKey", "consumerSecret", "oauthToken", "oauthSecret"] as const;
export type FatSecretCredential = (typeof FATSECRET_CREDENTIALS)[number];

const ENTRY_NAMES: Readonly<Record<FatSecretCredential, string>> = {
  consumerKey: "fatsecret-consumer-key",
  consumerSecret: "fatsecret-consumer-secret",
  oauthToken: "fatsecret-oauth-token",
  oauthSecret: "fatsecret-oauth-secret",
};

/** The settings rows older versions kept each value in, the preferred one first. */
export const LEGACY_SETTING_KEYS: Readonly<Record<FatSecretCredential, readonly string[]>> = {
  consumerKey: [nutritionSettingKey("fatSecretConsumerKey"), nutritionSettingKey("fatSecretClientId")],
  consumerSecret: [nutritionSettingKey("fatSecretConsumerSecret"), nutritionSettingKey("fatSecretClientSecret")],
  oauthToken: [nutritionSettingKey("fatSecretOauthToken")],
  oauthSecret: [nutritionSettingKey("fatSecretOauthSecret")],
};

/** The credential-store key of a value for the active profile. */
export function fatSecretEntryKey(credential: FatSecretCredential): string {
  return `${ENTRY_NAMES[credential]}:${getActiveDatabaseProfileId()}`;
}

let legacyMove: Promise<void> | null = null;

/**
 * Moves every legacy value into the credential store (a stored entry wins over it) and
 * deletes the rows once their value is safe there (the database overwrites deleted content,
 * so no copy stays in its free pages). A value the store does not take stays where it is.
 */
async function moveLegacyCredentials(): Promise<void> {
  const database = await openRepositoryDatabase();
  const present = await database.select<{ key: string }>(
    `SELECT key FROM app_settings WHERE key IN (${Object.values(LEGACY_SETTING_KEYS)
      .flat()
      .map((_, i) => `$${i + 1}`)
      .join(", ")})`,
    Object.values(LEGACY_SETTING_KEYS).flat(),
  );
  if (present.length === 0) return;
  for (const credential of FATSECRET_CREDENTIALS) {
    const keys = LEGACY_SETTING_KEYS[credential];
    if (!present.some((row) => keys.includes(row.key))) continue;
    let legacy = "";
    for (const key of keys) {
      legacy = (await readAppSettingOn(database, key)).trim();
      if (legacy !== "") break;
    }
    const entry = fatSecretEntryKey(credential);
    if (legacy !== "" && !(await keychainGet(entry))) {
      try {
        await keychainSet(entry, legacy);
      } catch (error) {
        console.error("FatSecret credential could not be moved to the credential store", error);
        continue;
      }
    }
    await database.execute(`DELETE FROM app_settings WHERE key IN (${keys.map((_, i) => `$${i + 1}`).join(", ")})`, keys);
  }
}

function ensureLegacyMoved(): Promise<void> {
  legacyMove ??= moveLegacyCredentials().catch((error: unknown) => {
    legacyMove = null;
    throw error;
  });
  return legacyMove;
}

/** A stored value of the active profile; "" when there is none (or the store cannot be read). */
export async function loadFatSecretCredential(credential: FatSecretCredential): Promise<string> {
  await ensureLegacyMoved();
  const entry = fatSecretEntryKey(credential);
  const stored = await keychainGet(entry);
  if (stored) return stored;
  // A legacy value the store refused to take is still read from its row.
  const database = await openRepositoryDatabase();
  for (const key of LEGACY_SETTING_KEYS[credential]) {
    const legacy = (await readAppSettingOn(database, key)).trim();
    if (legacy !== "") return legacy;
  }
  return "";
}

export const loadFatSecretConsumerKey = () => loadFatSecretCredential("consumerKey");
export const loadFatSecretConsumerSecret = () => loadFatSecretCredential("consumerSecret");
export const loadFatSecretOauthToken = () => loadFatSecretCredential("oauthToken");
export const loadFatSecretOauthSecret = () => loadFatSecretCredential("oauthSecret");

export async function loadFatSecretCredentials(): Promise<Record<FatSecretCredential, string>> {
  const values = await Promise.all(FATSECRET_CREDENTIALS.map((credential) => loadFatSecretCredential(credential)));
  return { consumerKey: values[0], consumerSecret: values[1], oauthToken: values[2], oauthSecret: values[3] };
}

export async function saveFatSecretConsumerCredentials({ consumerKey, consumerSecret }: { consumerKey: string; consumerSecret: string }): Promise<void> {
  await keychainSet(fatSecretEntryKey("consumerKey"), consumerKey.trim());
  await keychainSet(fatSecretEntryKey("consumerSecret"), consumerSecret.trim());
}

export async function saveFatSecretOauthTokens({ oauthToken, oauthSecret }: { oauthToken: string; oauthSecret: string }): Promise<void> {
  await keychainSet(fatSecretEntryKey("oauthToken"), oauthToken.trim());
  await keychainSet(fatSecretEntryKey("oauthSecret"), oauthSecret.trim());
}
