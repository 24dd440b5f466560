import type { SectionId } from "../shell/sections";

/** The quick-guide cards and the section each shows on (the tracker's only in its time view). */
export const TUTORIAL_CARD_IDS = ["timeDurnix", "workout", "nutrition", "recipes", "measurements", "subscriptions", "goals"] as const;
export type TutorialCardId = (typeof TUTORIAL_CARD_IDS)[number];

export const CARD_SECTIONS: Readonly<Record<TutorialCardId, SectionId>> = {
  timeDurnix: "tracker",
  workout: "workout",
  nutrition: "nutrition",
  recipes: "recipes",
  measurements: "measurements",
  subscriptions: "subscriptions",
  goals: "goals",
};
