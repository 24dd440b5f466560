// Runs as a plain script right after the page's root element, before anything is painted:
// draws the first frame the script will draw, for this language, time and header choice.
import { loadHeaderOrder, loadHeaderVisibility, visibleHeaderEntries } from "../../shell/headerPreferences";
import { isOnboardingCompleted } from "../../guidance/guidanceStorage";
import { formatHomeDate, greetingKeyForHour, skyPhaseForHour } from "../../home/greeting";
import { loadAppLanguage, localeForLanguage } from "../../shell/i18n/language";
import type { HeaderSectionId } from "../../shell/sections";
import {
  DRAWN_PART_ATTRIBUTE,
  PRERENDERED_ONBOARDING_ID,
  SHOWN_AT_ATTRIBUTE,
  TAKEN_OVER_EVENT,
  type DrawnPart,
  type TakenOver,
} from "../../shell/firstFrame/firstFrame";
import type { FirstFrameData } from "./firstFrameData";

function setText(root: ParentNode, selector: string, text: string): void {
  const element = root.querySelector(selector);
  if (element) element.textContent = text;
}

/** The header shows the entries the stored order and visibility give, as the shell's header does. */
function arrangeHeader(root: ParentNode): void {
  const strip = root.querySelector(".top-header__strip");
  if (!strip) return;
  const buttons = new Map<HeaderSectionId, Element>();
  for (const button of strip.querySelectorAll("[data-section]")) buttons.set(button.getAttribute("data-section") as HeaderSectionId, button);
  const shown = visibleHeaderEntries(loadHeaderOrder(), loadHeaderVisibility(), new Set(buttons.keys()));
  strip.replaceChildren(...shown.map((id) => buttons.get(id)!));
}

/** The child indexes leading from `part` down to `element`. */
function pathFrom(part: Element, element: Element): number[] {
  const path: number[] = [];
  for (let node = element; node !== part && node.parentElement; node = node.parentElement)
    path.unshift([...node.parentElement.children].indexOf(node));
  return path;
}

function elementAt(part: Element, path: readonly number[]): Element | null {
  let node: Element | undefined = part;
  for (const index of path) node = node?.children[index];
  return node ?? null;
}

/**
 * A click on a drawn part before the script has taken it over is held, then given to the
 * same element of the script's copy (the two are alike node for node) once it has.
 */
function holdClicks(): void {
  const held: Array<{ part: DrawnPart; path: number[] }> = [];
  document.addEventListener(
    "click",
    (event) => {
      const target = event.target instanceof Element ? event.target : null;
      const part = target?.closest(`[${DRAWN_PART_ATTRIBUTE}]`);
      if (!target || !part) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      held.push({ part: part.getAttribute(DRAWN_PART_ATTRIBUTE) as DrawnPart, path: pathFrom(part, target) });
    },
    true,
  );
  document.addEventListener(TAKEN_OVER_EVENT, (event) => {
    const { part, element } = (event as CustomEvent<TakenOver>).detail;
    const clicks = held.filter((click) => click.part === part);
    held.splice(0, held.length, ...held.filter((click) => click.part !== part));
    // After the script's own work of this frame.
    setTimeout(() => {
      for (const click of clicks) (elementAt(element, click.path) as HTMLElement | null)?.click();
    }, 0);
  });
}

export function showFirstFrame(data: FirstFrameData, now: Date = new Date()): void {
  const root = document.getElementById("root");
  if (!root || root.firstChild) return;
  const language = loadAppLanguage();
  const hour = now.getHours();
  root.innerHTML = data.frames[language];
  root.firstElementChild?.setAttribute(DRAWN_PART_ATTRIBUTE, "frame");
  arrangeHeader(root);
  setText(root, ".home-hero__greeting", data.greetings[language][greetingKeyForHour(hour)]);
  const { weekday, date } = formatHomeDate(now, localeForLanguage(language));
  setText(root, ".home-hero__title", weekday);
  setText(root, ".home-hero__date", date);
  const sky = root.querySelector(".home-sky");
  if (sky) sky.outerHTML = data.skies[skyPhaseForHour(hour)];
  const shownAt = String(performance.now());
  document.documentElement.lang = language;
  document.documentElement.setAttribute(SHOWN_AT_ATTRIBUTE, shownAt);
  if (!isOnboardingCompleted()) {
    document.body.insertAdjacentHTML("beforeend", data.onboarding[language]);
    const onboarding = document.getElementById(PRERENDERED_ONBOARDING_ID);
    onboarding?.setAttribute(SHOWN_AT_ATTRIBUTE, shownAt);
    onboarding?.setAttribute(DRAWN_PART_ATTRIBUTE, "onboarding");
  }
  holdClicks();
}
