export const ONBOARDING_SLIDE_IDS = [
  "home",
  "board",
  "workout",
  "tracker",
  "measurements",
  "nutrition",
  "recipes",
  "wallet",
  "subscriptions",
  "files",
  "aisync",
] as const;
export type OnboardingSlideId = (typeof ONBOARDING_SLIDE_IDS)[number];

export interface OnboardingSlide {
  id: OnboardingSlideId;
  accent: string;
  /** The accent at 0.26 to 0.30 opacity. */
  soft: string;
  titleKey: string;
  subtitleKey: string;
  featureKeys: readonly [string, string, string];
}

function slide(id: OnboardingSlideId, accent: string, titleKey: string, softAlpha = 0.28): OnboardingSlide {
  const value = Number.parseInt(accent.slice(1), 16);
  const soft = `rgba(${(value >> 16) & 255}, ${(value >> 8) & 255}, ${value & 255}, ${softAlpha})`;
  return {
    id,
    accent,
    soft,
    titleKey,
    subtitleKey: `onboarding.${id}.subtitle`,
    featureKeys: [`onboarding.${id}.f1`, `onboarding.${id}.f2`, `onboarding.${id}.f3`],
  };
}

export const ONBOARDING_SLIDES: readonly OnboardingSlide[] = [
  slide("home", "#8b7bff", "nav.home"),
  slide("board", "#4f8bff", "nav.board"),
  slide("workout", "#2fd9c5", "nav.workout", 0.26),
  slide("tracker", "#3aa8ff", "nav.tracker"),
  slide("measurements", "#a06bff", "nav.measurements"),
  slide("nutrition", "#34d27b", "nav.nutrition", 0.26),
  slide("recipes", "#f0a93b", "nav.recipes", 0.3),
  slide("wallet", "#34d27b", "nav.wallet", 0.26),
  slide("subscriptions", "#a06bff", "nav.subscriptions"),
  slide("files", "#7d8aa3", "nav.files", 0.3),
  slide("aisync", "#8b7bff", "onboarding.aisync.title"),
];
