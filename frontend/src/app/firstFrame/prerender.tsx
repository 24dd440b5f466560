// Build time only: renders the first frame's markup with the shell's own components, as the
// shell draws them on start at home (see firstFrame.ts).
import { renderToStaticMarkup } from "react-dom/server";
import { OnboardingWindow } from "../../guidance/onboarding/OnboardingOverlay";
import { Header } from "../../shell/Header";
import { greetingKeyForHour, type GreetingKey, type SkyPhase } from "../../home/greeting";
import { Sky } from "../../home/Sky";
import { loadTexts } from "../../shell/i18n/dictionaries";
import type { AppLanguage } from "../../shell/i18n/language";
import { LanguageProvider } from "../../shell/i18n/LanguageProvider";
import { createTranslator } from "../../shell/i18n/translator";
import { MiniFooter } from "../../shell/MiniFooter";
import { MODULE_REGISTRY } from "../modules";
import { ModuleViewFrame } from "../../shell/ModuleViewFrame";
import { HEADER_SECTIONS, START_SECTION, type HeaderSectionId } from "../../shell/sections";
import { ShellFrame } from "../../shell/ShellFrame";
import { PRERENDERED_ONBOARDING_ID } from "../../shell/firstFrame/firstFrame";
import type { FirstFrameData } from "./firstFrameData";

const LANGUAGES: readonly AppLanguage[] = ["it", "en"];
const SKY_PHASES: readonly SkyPhase[] = ["dawn", "day", "dusk", "night"];
const GREETING_KEYS: readonly GreetingKey[] = [...new Set([0, 5, 12, 18, 23].map(greetingKeyForHour))];
const noop = () => {};

function perLanguage<T>(render: (language: AppLanguage) => T): Record<AppLanguage, T> {
  return Object.fromEntries(LANGUAGES.map((language) => [language, render(language)])) as Record<AppLanguage, T>;
}

/** Every built header entry in default order: the page's script hides and orders them. */
export const builtEntries = (): HeaderSectionId[] =>
  HEADER_SECTIONS.map((entry) => entry.id).filter((id) => MODULE_REGISTRY.builtHeaderEntries.has(id));

/** The shell on start, at home, with these header entries. */
export function StartFrame({ entries }: { entries: readonly HeaderSectionId[] }) {
  const start = MODULE_REGISTRY.moduleForSection(START_SECTION);
  const View = start?.View;
  if (!start || !View) throw new Error(`No module draws the start section ${START_SECTION}`);
  return (
    <ShellFrame
      section={START_SECTION}
      fills={start.fillsWindow?.includes(START_SECTION) ?? false}
      header={<Header entries={entries} section={START_SECTION} onNavigate={noop} onOpenSettings={noop} />}
      footer={<MiniFooter onNavigate={noop} />}
    >
      <ModuleViewFrame view={View} onError={noop}>
        <View section={START_SECTION} />
      </ModuleViewFrame>
    </ShellFrame>
  );
}

export async function renderFirstFrame(): Promise<FirstFrameData> {
  await Promise.all(LANGUAGES.map((language) => loadTexts(language)));
  return {
    frames: perLanguage((language) =>
      renderToStaticMarkup(
        <LanguageProvider language={language}>
          <StartFrame entries={builtEntries()} />
        </LanguageProvider>,
      ),
    ),
    greetings: perLanguage((language) => {
      const t = createTranslator(language);
      return Object.fromEntries(GREETING_KEYS.map((key) => [key, t(key)])) as Record<GreetingKey, string>;
    }),
    skies: Object.fromEntries(SKY_PHASES.map((phase) => [phase, renderToStaticMarkup(<Sky phase={phase} />)])) as Record<SkyPhase, string>,
    onboarding: perLanguage((language) =>
      renderToStaticMarkup(
        <LanguageProvider language={language}>
          <OnboardingWindow step={0} language={language} id={PRERENDERED_ONBOARDING_ID} onLanguage={noop} onNext={noop} onComplete={noop} />
        </LanguageProvider>,
      ),
    ),
  };
}
