// Runs as a plain script at the end of the page's head: a new user's first frame shows the
// onboarding, whose styles must then load before the first paint like the page's own.
import { isOnboardingCompleted } from "../../guidance/guidanceStorage";

export function linkOnboardingStyles(hrefs: readonly string[]): void {
  if (isOnboardingCompleted()) return;
  // Written by the parser, the links hold the first paint back until their styles are in.
  for (const href of hrefs) document.write(`<link rel="stylesheet" crossorigin href="${encodeURI(href)}">`);
}
