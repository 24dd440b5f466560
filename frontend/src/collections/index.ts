// The collections' face (goals, reading list, wardrobe): what the rest of the front end uses of them. Re-exports only.
export { goalsStore } from "./goals/store";
export type { QuarterGoal } from "./goals/types";
export { readingStore } from "./reading/store";
export type { ReadingItem } from "./reading/types";
export { isAcceptedPictureAddress } from "./wardrobe/pictureUrl";
