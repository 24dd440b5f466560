// @vitest-environment jsdom
import { renderToStaticMarkup } from "react-dom/server";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { OnboardingWindow } from "../../guidance/onboarding/OnboardingOverlay";
import { ONBOARDING_COMPLETED_KEY } from "../../guidance/guidanceStorage";
import { HEADER_ORDER_KEY, HEADER_VISIBILITY_KEY, loadHeaderOrder, loadHeaderVisibility, visibleHeaderEntries } from "../../shell/headerPreferences";
import { APP_LANGUAGE_KEY, loadAppLanguage } from "../../shell/i18n/language";
import { LanguageProvider } from "../../shell/i18n/LanguageProvider";
import { showFirstFrame } from "./boot";
import { announceTakeOver, DRAWN_PART_ATTRIBUTE, PRERENDERED_ONBOARDING_ID, SHOWN_AT_ATTRIBUTE } from "../../shell/firstFrame/firstFrame";
import type { FirstFrameData } from "./firstFrameData";
import { builtEntries, renderFirstFrame, StartFrame } from "./prerender";

/** Markup as the page's parser reads it, so two renderings compare as the DOM holds them. */
function parsed(html: string): DocumentFragment {
  const template = document.createElement("template");
  template.innerHTML = html;
  return template.content;
}
const markup = (fragment: DocumentFragment) => [...fragment.childNodes].map((node) => (node as Element).outerHTML).join("");

describe("the first frame drawn before the script", () => {
  let data: FirstFrameData;
  beforeAll(async () => {
    data = await renderFirstFrame();
  });
  beforeEach(() => {
    document.body.innerHTML = '<div id="root"></div>';
    document.documentElement.removeAttribute(SHOWN_AT_ATTRIBUTE);
  });
  afterEach(() => {
    localStorage.clear();
    vi.useRealTimers();
  });

  const cases: Array<{ name: string; stored: Record<string, string>; at: Date }> = [
    { name: "Italian, the default header, in the morning", stored: {}, at: new Date(2026, 2, 3, 7, 30) },
    {
      name: "English, home shown and entries reordered, at night",
      stored: {
        [APP_LANGUAGE_KEY]: "en",
        [HEADER_VISIBILITY_KEY]: JSON.stringify({ home: true, wallet: false }),
        [HEADER_ORDER_KEY]: JSON.stringify(["board", "home", "tracker"]),
      },
      at: new Date(2026, 10, 29, 23, 45),
    },
    { name: "Italian in the afternoon, a day of summer time", stored: {}, at: new Date(2026, 6, 14, 15, 5) },
  ];

  it.each(cases)("is what the shell draws on start: $name", ({ stored, at }) => {
    for (const [key, value] of Object.entries({ ...stored, [ONBOARDING_COMPLETED_KEY]: "true" })) localStorage.setItem(key, value);
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(at);
    const shown = visibleHeaderEntries(loadHeaderOrder(), loadHeaderVisibility(), new Set(builtEntries()));
    const expected = renderToStaticMarkup(
      <LanguageProvider language={loadAppLanguage()}>
        <StartFrame entries={shown} />
      </LanguageProvider>,
    );

    showFirstFrame(data, at);

    const drawn = document.getElementById("root")!.firstElementChild!;
    expect(drawn.getAttribute(DRAWN_PART_ATTRIBUTE)).toBe("frame");
    drawn.removeAttribute(DRAWN_PART_ATTRIBUTE);
    expect(document.getElementById("root")!.innerHTML).toBe(markup(parsed(expected)));
    expect(document.getElementById(PRERENDERED_ONBOARDING_ID)).toBeNull();
    expect(document.documentElement.lang).toBe(loadAppLanguage());
    expect(Number(document.documentElement.getAttribute(SHOWN_AT_ATTRIBUTE))).toBeGreaterThanOrEqual(0);
  });

  it.each(["it", "en"] as const)("shows a new user the onboarding's first step (%s)", (language) => {
    localStorage.setItem(APP_LANGUAGE_KEY, language);
    showFirstFrame(data);
    const drawn = document.getElementById(PRERENDERED_ONBOARDING_ID)!;
    const expected = renderToStaticMarkup(
      <LanguageProvider language={language}>
        <OnboardingWindow step={0} language={language} id={PRERENDERED_ONBOARDING_ID} onLanguage={() => {}} onNext={() => {}} onComplete={() => {}} />
      </LanguageProvider>,
    );
    expect(drawn.parentElement).toBe(document.body);
    expect(drawn.getAttribute(SHOWN_AT_ATTRIBUTE)).toBe(document.documentElement.getAttribute(SHOWN_AT_ATTRIBUTE));
    drawn.removeAttribute(SHOWN_AT_ATTRIBUTE);
    expect(drawn.getAttribute(DRAWN_PART_ATTRIBUTE)).toBe("onboarding");
    drawn.removeAttribute(DRAWN_PART_ATTRIBUTE);
    expect(drawn.outerHTML).toBe(parsed(expected).getElementById(PRERENDERED_ONBOARDING_ID)!.outerHTML);
  });

  it("gives a click on the drawn frame to the same element of the script's copy once it has taken over", async () => {
    localStorage.setItem(ONBOARDING_COMPLETED_KEY, "true");
    showFirstFrame(data);
    const root = document.getElementById("root")!;
    const entry = root.querySelector<HTMLElement>('[data-section="wallet"]')!;
    expect(entry.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true }))).toBe(false);
    // The script draws its own copy in the drawn one's place.
    const copy = root.firstElementChild!.cloneNode(true) as Element;
    copy.removeAttribute(DRAWN_PART_ATTRIBUTE);
    root.replaceChildren(copy);
    const clicked: string[] = [];
    copy.addEventListener("click", (event) => clicked.push((event.target as HTMLElement).dataset.section ?? ""));
    copy.querySelector<HTMLElement>('[data-section="board"]')!.click(); // the script's own click goes through
    announceTakeOver("frame", copy);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(clicked).toEqual(["board", "wallet"]);
  });

  it("leaves a page whose root already holds something alone", () => {
    document.getElementById("root")!.innerHTML = "<p>drawn</p>";
    showFirstFrame(data);
    expect(document.getElementById("root")!.innerHTML).toBe("<p>drawn</p>");
    expect(document.getElementById(PRERENDERED_ONBOARDING_ID)).toBeNull();
  });
});
