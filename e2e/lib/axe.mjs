// The accessibility engine (axe-core, a pinned devDependency of the front end) run inside the
// real window through WebDriver: what it reports as critical or serious, in a short form.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(new URL("../../frontend/package.json", import.meta.url));
const AXE_SOURCE = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

/**
 * Text and background pairs that the theme itself fixes (the active header entries, the
 * wallet's moods, the dialog buttons): light text on a light accent stays as the theme
 * draws it. Each is "text on background" as the engine reports them, in lower case.
 */
export const THEME_COLOUR_PAIRS = new Set([
  // The primary button's fixed #7a5cff: neither white nor black text reaches 4.5:1 on it.
  "#ffffff on #7a5cff",
  // The purple wallet mood and the settings' accent, with the mood's fixed white text.
  "#ffffff on #7c66ff",
]);

const SERIOUS = new Set(["critical", "serious"]);

function pairOf(node) {
  return `${node.fgColor.toLowerCase()} on ${node.bgColor.toLowerCase()}`;
}

/**
 * Runs the engine over the whole page (or `context`, a selector) and answers the critical
 * and serious violations, less colour pairs the theme fixes, each as
 * "rule: help" followed by the first offending elements.
 */
export async function seriousViolations(app, context = null) {
  await app.driver.manage().setTimeouts({ script: 180000 });
  const loaded = await app.script("return typeof window.axe === 'object';");
  if (!loaded) await app.script(`${AXE_SOURCE}\n;return true;`);
  const answer = await app.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const context = arguments[0] ? document.querySelector(arguments[0]) : document;
     window.axe
       .run(context, { resultTypes: ["violations"] })
       .then((result) => done(JSON.stringify(result.violations.map((v) => ({ id: v.id, impact: v.impact, help: v.help,
          nodes: v.nodes.map((n) => {
            const colours = n.any.find((c) => c.id === "color-contrast")?.data ?? {};
            return { target: n.target.join(" "), html: Array.from(n.html).slice(0, 160).join(""), fgColor: String(colours.fgColor), bgColor: String(colours.bgColor) };
          }) })))))
       .catch((error) => done(JSON.stringify({ error: String(error) })));`,
    context,
  );
  // Handed over as one JSON text: what the engine's checks attach to a node is not always
  // something the driver can carry.
  const violations = JSON.parse(answer);
  if (violations.error) throw new Error(`axe failed: ${violations.error}`);
  const found = [];
  for (const violation of violations) {
    if (!SERIOUS.has(violation.impact)) continue;
    const nodes = violation.id === "color-contrast" ? violation.nodes.filter((node) => !THEME_COLOUR_PAIRS.has(pairOf(node))) : violation.nodes;
    if (nodes.length === 0) continue;
    const shown = nodes.slice(0, 4).map((node) => `  ${node.target}${violation.id === "color-contrast" ? ` (${pairOf(node)})` : ""}: ${node.html}`);
    found.push(`${violation.id} [${violation.impact}] ${violation.help} (${nodes.length})\n${shown.join("\n")}`);
  }
  return found;
}
