// Reads the front end's import graph (src/, tests excluded) and prints the imports that
// run up a layer, the imports of another module that bypass its face (index.ts; stylesheets
// aside) and the import cycles. Run by hand: `node scripts/import-layers.mjs [--list]`.
import { readFileSync, readdirSync, statSync, existsSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";

const src = resolve(dirname(new URL(import.meta.url).pathname), "../frontend/src");
const modules = [
  "boards", "tracker", "nutrition", "recipes", "workouts", "wallet",
  "collections", "files", "account", "assistant",
];
const features = ["home", "guidance", "backup"];
const rank = (area) =>
  area === "host" ? 0
  : area === "data" ? 1
  : ["shell", "styles", "assets", "build-settings.ts"].includes(area) ? 2
  : modules.includes(area) ? 3
  : features.includes(area) ? 4
  : 5; // app, main.tsx, testing

const isTest = (f) => /\.test\.tsx?$/.test(f) || f.startsWith(join(src, "testing"));
function walk(dir, out = []) {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path, out);
    else if (/\.(ts|tsx)$/.test(name) && !isTest(path)) out.push(path);
  }
  return out;
}
function resolveImport(from, spec) {
  if (!spec.startsWith(".")) return null;
  const base = resolve(dirname(from), spec);
  for (const c of [base, `${base}.ts`, `${base}.tsx`, join(base, "index.ts"), join(base, "index.tsx")])
    if (existsSync(c) && statSync(c).isFile()) return c;
  return null;
}
const importPattern = /(?:import|export)\s[^'";]*?from\s*["']([^"']+)["']|import\(\s*["']([^"']+)["']\s*\)|import\s*["']([^"']+)["']/g;
const files = walk(src);
const edges = new Map();
for (const file of files) {
  const text = readFileSync(file, "utf8");
  const targets = new Set();
  for (const m of text.matchAll(importPattern)) {
    const to = resolveImport(file, m[1] ?? m[2] ?? m[3]);
    if (to && !isTest(to)) targets.add(to);
  }
  edges.set(file, [...targets]);
}
const area = (f) => relative(src, f).split("/")[0];
const folderOf = (f) => {
  const parts = relative(src, f).split("/");
  return parts.length > 1 ? parts.slice(0, -1).join("/") : parts[0];
};

const back = new Map(); // "from-area → to-module" : files
const faceless = [];
for (const [from, tos] of edges) {
  for (const to of tos) {
    const a = area(from), b = area(to);
    if (a === b) continue;
    if (rank(b) > rank(a)) {
      const key = `${rank(a) === 1 ? folderOf(from).split("/").slice(0, 2).join("/") : a} → ${b}`;
      back.set(key, [...(back.get(key) ?? []), `${relative(src, from)} → ${relative(src, to)}`]);
    } else if (modules.includes(b) && relative(src, to) !== `${b}/index.ts` && !to.endsWith(".css")) {
      faceless.push(`${relative(src, from)} → ${relative(src, to)}`);
    }
  }
}

// Cycles: strongly connected components of the file graph (Tarjan), and of the area graph.
function components(nodes, next) {
  let index = 0; const idx = new Map(), low = new Map(), stack = [], on = new Set(), out = [];
  const visit = (v) => {
    idx.set(v, index); low.set(v, index); index++; stack.push(v); on.add(v);
    for (const w of next(v)) {
      if (!idx.has(w)) { visit(w); low.set(v, Math.min(low.get(v), low.get(w))); }
      else if (on.has(w)) low.set(v, Math.min(low.get(v), idx.get(w)));
    }
    if (low.get(v) === idx.get(v)) {
      const c = []; let w;
      do { w = stack.pop(); on.delete(w); c.push(w); } while (w !== v);
      if (c.length > 1) out.push(c);
    }
  };
  for (const v of nodes) if (!idx.has(v)) visit(v);
  return out;
}
const fileCycles = components([...edges.keys()], (v) => edges.get(v) ?? []);
const areaEdges = new Map();
for (const [from, tos] of edges)
  for (const to of tos)
    if (area(from) !== area(to)) areaEdges.set(area(from), new Set([...(areaEdges.get(area(from)) ?? []), area(to)]));
const areaCycles = components([...areaEdges.keys()], (v) => [...(areaEdges.get(v) ?? [])]);

const list = process.argv.includes("--list");
console.log(`imports up a layer: ${back.size} (area → area), ${[...back.values()].flat().length} (file → file)`);
for (const [k, v] of back) { console.log(`  ${k}`); if (list) for (const e of v) console.log(`      ${e}`); }
console.log(`module imports past a face: ${faceless.length}`);
if (list) for (const e of faceless) console.log(`  ${e}`);
console.log(`file cycles: ${fileCycles.length}`);
for (const c of fileCycles) console.log(`  ${c.map((f) => relative(src, f)).join(" ⇄ ")}`);
console.log(`area cycles: ${areaCycles.length}`);
for (const c of areaCycles) console.log(`  ${c.join(" ⇄ ")}`);
