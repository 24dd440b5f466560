// The workout module's keys in the settings table.
import { WORKOUT_SETTING_PREFIX } from "./catalog/version";

const key = (name: string) => `${WORKOUT_SETTING_PREFIX}.${name}`;

export const FAVORITES_SETTING = key("favoriteExerciseKeys");
export const MANUAL_PROGRESS_SETTING = key("manualProgressEntries");
export const HEVY_SYNC_ON_STARTUP_SETTING = key("hevySyncOnStartup");
export const LEGACY_HEVY_KEY_SETTING = key("hevyApiKey");
