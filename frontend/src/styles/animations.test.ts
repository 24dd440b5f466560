import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { describe, expect, it } from "vitest";

// Reads every stylesheet of the front end as text: which keyframes exist, which rules use
// them, and what the reduced-motion rules say.
const SRC = join(__dirname, "..");

function cssFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return cssFiles(path);
    return path.endsWith(".css") ? [path] : [];
  });
}

const SHEETS = cssFiles(SRC).map((path) => ({
  name: relative(SRC, path),
  text: readFileSync(path, "utf8").replace(/\/\*[\s\S]*?\*\//g, ""),
}));

/** The theme's named animations, each defined once and used by at least one rule. */
const THEME_ANIMATIONS = [
  "fx-spin",
  "fx-fade",
  "fx-rise",
  "tracker-day-modal-in",
  "tutorial-card-enter",
  "tutorial-card-progress",
  "onboarding-fade",
  "modal-overlay-in",
  "modal-in",
  "rest-banner-in",
  "workout-pulse",
  "goals-now-pulse",
  "goals-rise",
  "offline-pulse",
  "sync-dot-pulse",
  "homeHubPulseDot",
  "homeDayOrbBreathe",
  "homeDayOrbAppear",
  "walletSheetUp",
  "walletFade",
  "workout-spin",
  "workout-fade-up",
  "recipes-filter-pop",
  "walletActionsMenuIn",
  "intro-fade-in",
  "intro-ring-pulse",
  "intro-card-enter",
  "intro-logo-pop",
  "intro-burst",
];

/** The body of the block that opens at `open` (the index of its "{"). */
function blockAt(text: string, open: number): string {
  let depth = 0;
  for (let index = open; index < text.length; index += 1) {
    if (text[index] === "{") depth += 1;
    else if (text[index] === "}" && --depth === 0) return text.slice(open + 1, index);
  }
  throw new Error("unbalanced braces");
}

function reducedMotionBlocks(text: string): string[] {
  const blocks: string[] = [];
  for (const match of text.matchAll(/@media[^{]*prefers-reduced-motion:\s*reduce[^{]*\{/g)) blocks.push(blockAt(text, match.index + match[0].length - 1));
  return blocks;
}

const NOT_NAMES = new Set([
  "none",
  "infinite",
  "linear",
  "ease",
  "ease-in",
  "ease-out",
  "ease-in-out",
  "step-start",
  "step-end",
  "both",
  "forwards",
  "backwards",
  "normal",
  "reverse",
  "alternate",
  "alternate-reverse",
  "running",
  "paused",
  "inherit",
  "initial",
  "unset",
]);

/** The keyframes names an `animation` or `animation-name` value refers to. */
function animationNames(value: string): string[] {
  const withoutFunctions = value.replace(/[\w-]+\([^)]*\)/g, " ");
  return withoutFunctions
    .split(/[\s,]+/)
    .filter((token) => /^-?[a-zA-Z_][\w-]*$/.test(token) && !NOT_NAMES.has(token) && !token.startsWith("var"));
}

const defined = SHEETS.flatMap((sheet) => [...sheet.text.matchAll(/@keyframes\s+([\w-]+)/g)].map((match) => ({ name: match[1], sheet: sheet.name })));
const used = SHEETS.flatMap((sheet) =>
  [...sheet.text.matchAll(/(?:^|[;{\s])animation(?:-name)?\s*:\s*([^;}]+)/g)].flatMap((match) =>
    animationNames(match[1]).map((name) => ({ name, sheet: sheet.name })),
  ),
);

describe("theme animations", () => {
  it("defines each of the theme's named animations once and uses it", () => {
    for (const name of THEME_ANIMATIONS) {
      expect(defined.filter((entry) => entry.name === name).map((entry) => entry.sheet), `@keyframes ${name}`).toHaveLength(1);
      expect(used.some((entry) => entry.name === name), `a rule animating with ${name}`).toBe(true);
    }
  });

  it("animates only with keyframes that exist", () => {
    const names = new Set(defined.map((entry) => entry.name));
    expect(used.filter((entry) => !names.has(entry.name))).toEqual([]);
  });

  it("stops every animation and transition when reduced motion is asked for", () => {
    const motion = SHEETS.find((sheet) => sheet.name === join("styles", "motion.css"));
    const block = reducedMotionBlocks(motion?.text ?? "")[0] ?? "";
    const everything = /\*\s*,\s*\*::before\s*,\s*\*::after\s*\{([^}]*)\}/.exec(block)?.[1] ?? "";
    expect(everything).toMatch(/animation:\s*none\s*!important/);
    expect(everything).toMatch(/transition:\s*none\s*!important/);
    // No reduced-motion rule anywhere brings an animation back.
    for (const sheet of SHEETS)
      for (const reduced of reducedMotionBlocks(sheet.text))
        expect(
          [...reduced.matchAll(/animation(?:-name)?\s*:\s*([^;}]+)/g)].flatMap((match) => animationNames(match[1])),
          sheet.name,
        ).toEqual([]);
  });
});
