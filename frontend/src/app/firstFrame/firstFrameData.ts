// What the build renders into the page for the first frame's start script.
import type { GreetingKey, SkyPhase } from "../../home/greeting";
import type { AppLanguage } from "../../shell/i18n/language";

/** What the build renders for the page's start script. */
export interface FirstFrameData {
  /** The shell at home, per language, with every built header entry in default order. */
  frames: Record<AppLanguage, string>;
  greetings: Record<AppLanguage, Record<GreetingKey, string>>;
  skies: Record<SkyPhase, string>;
  /** The onboarding's first step, per language. */
  onboarding: Record<AppLanguage, string>;
}
