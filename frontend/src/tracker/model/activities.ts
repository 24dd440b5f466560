import type { Translate } from "../../shell/i18n/translator";
import type { WorkoutActivity } from "./types";

export const NONE_ACTIVITY_ID = "00000000-0000-4000-8000-000000000201";

const DEFAULT_ACTIVITY_LABEL_KEYS: Readonly<Record<string, string>> = Object.fromEntries(
  ["none", "gym", "running", "walking", "cycling", "swimming", "yoga", "football", "padel", "tennis", "other"].map((name, index) => [
    `00000000-0000-4000-8000-000000000${201 + index}`,
    `tracker.activity.default.${name}`,
  ]),
);

/** A seeded activity shows its dictionary text; others their name. */
export function activityLabel(t: Translate, activity: WorkoutActivity): string {
  const key = DEFAULT_ACTIVITY_LABEL_KEYS[activity.id];
  return key ? t(key) : activity.name;
}

/** The activities offered in the pickers: all but "none". */
export function pickableActivities(activities: readonly WorkoutActivity[]): WorkoutActivity[] {
  return activities.filter((activity) => activity.id !== NONE_ACTIVITY_ID);
}
