import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { describe, expect, it } from "vitest";
import { MODULE_FACE } from "../../vite/moduleFaces";
import { SHELL_TEXT_PREFIXES } from "../shell/i18n/dictionaries";

// The first script is what main.tsx reaches through static imports (and eager globs);
// what it reaches only through import() loads later. These checks keep module pages,
// their styles and texts out of it, so it does not grow as modules are added.
const SRC = join(__dirname, "..");

function allFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? allFiles(path) : [path];
  });
}
const SOURCE_FILES = allFiles(SRC);

function resolveImport(from: string, specifier: string): string | null {
  if (!specifier.startsWith(".") && !specifier.startsWith("/src/")) return null; // a package
  const base = specifier.startsWith("/src/") ? join(SRC, specifier.slice(5)) : join(dirname(from), specifier);
  for (const candidate of [base, `${base}.ts`, `${base}.tsx`, join(base, "index.ts"), join(base, "index.tsx")]) {
    try {
      if (statSync(candidate).isFile()) return candidate;
    } catch {
      // try the next form
    }
  }
  throw new Error(`${relative(SRC, from)}: cannot resolve ${specifier}`);
}

function globPattern(glob: string): RegExp {
  const body = glob
    .replace(/[.+^$()|[\]\\]/g, "\\$&")
    .replace(/\{([^}]*)\}/g, (_, options: string) => `(?:${options.split(",").join("|")})`)
    .replace(/\*\*\//g, "\u0000")
    .replace(/\*/g, "[^/]*")
    // eslint-disable-next-line no-control-regex -- NUL is the placeholder put in above
    .replace(/\u0000/g, "(?:.*/)?");
  return new RegExp(`^${body}$`);
}

function eagerGlobMatches(from: string, text: string): string[] {
  const found: string[] = [];
  for (const match of text.matchAll(/import\.meta\.glob(?:<[^>]*>)?\(\s*("[^"]+"|\[[^\]]*\])\s*,\s*\{\s*eager:\s*true/g)) {
    for (const [, glob] of match[1].matchAll(/"([^"]+)"/g)) {
      const absolute = glob.startsWith("/src/") ? join(SRC, glob.slice(5)) : join(dirname(from), glob);
      const pattern = globPattern(relative(SRC, absolute));
      found.push(...SOURCE_FILES.filter((file) => pattern.test(relative(SRC, file))));
    }
  }
  return found;
}

const STATIC_IMPORT = /^\s*(?:import|export)\s+(?!type\b)(?:([^'"]*?)\sfrom\s+)?["']([^"']+)["']/gm;

// The names an import clause takes as values (`{ a, type B, c as d }` takes a and c), or null
// for a default or namespace import.
function valueNames(clause: string | undefined): string[] | null {
  const braces = clause?.trim().match(/^\{([^}]*)\}$/);
  if (!braces) return null;
  return braces[1]
    .split(",")
    .map((part) => part.trim())
    .filter((part) => part !== "" && !part.startsWith("type "))
    .map((part) => part.split(/\s+as\s+/)[0]);
}

// An import of a module's face reaches only the files that define the names it takes (the
// build treats faces as free of side effects); other imports reach the file imported.
function reachedFiles(from: string, clause: string | undefined, specifier: string): string[] {
  const target = resolveImport(from, specifier);
  if (!target || !MODULE_FACE.test(target)) return target ? [target] : [];
  const names = valueNames(clause);
  const files = new Set<string>();
  for (const [, exported, faceSpecifier] of readFileSync(target, "utf8").matchAll(/^export\s+\{([^}]*)\}\s+from\s+["']([^"']+)["']/gm)) {
    const defined = exported.split(",").map((part) => part.trim().split(/\s+as\s+/).pop());
    if (names === null || names.some((name) => defined.includes(name))) files.add(resolveImport(target, faceSpecifier)!);
  }
  return [...files];
}

function firstScriptFiles(): Set<string> {
  const seen = new Set<string>();
  const queue = [join(SRC, "main.tsx")];
  while (queue.length > 0) {
    const file = queue.pop()!;
    if (seen.has(file)) continue;
    seen.add(file);
    if (!/\.tsx?$/.test(file)) continue;
    const text = readFileSync(file, "utf8");
    for (const [, clause, specifier] of text.matchAll(STATIC_IMPORT)) queue.push(...reachedFiles(file, clause, specifier));
    queue.push(...eagerGlobMatches(file, text));
  }
  return seen;
}

const FIRST_SCRIPT = [...firstScriptFiles()].map((file) => relative(SRC, file));

// What the shell itself runs at start: the frame, the data layer, the host bridge and the
// signed-in account; and the schema routine's catalogue step, which only compares versions.
const SHELL_FOLDERS = ["app/", "shell/", "home/", "guidance/", "data/", "host/", "styles/", "account/", "assets/"];
const SHELL_STEPS = ["workouts/catalog/schemaStep.ts", "workouts/catalog/version.ts"];

describe("the first script", () => {
  it("is found from main.tsx through the shell and every module's shellModule.tsx", () => {
    expect(FIRST_SCRIPT).toEqual(expect.arrayContaining(["app/AppShell.tsx", "home/HomeView.tsx", "boards/shellModule.tsx"]));
    expect(FIRST_SCRIPT).not.toContain("boards/page/BoardPage.tsx");
  });

  it("holds of each module only its shellModule.tsx and the constants it names", () => {
    // Pages, dialogs and styles load with the module's view; repositories and stores with
    // its loaders (`load: () => import("./store").then((store) => store.reload())`).
    const misplaced = FIRST_SCRIPT.filter((file) => {
      if (file.endsWith(".css")) return !file.startsWith("styles/");
      if (!file.includes("/") || SHELL_FOLDERS.some((folder) => file.startsWith(folder)) || SHELL_STEPS.includes(file)) return false;
      if (file.endsWith("/shellModule.tsx")) return false;
      return [...readFileSync(join(SRC, file), "utf8").matchAll(STATIC_IMPORT)].length > 0;
    });
    expect(misplaced, "load these with import() from the module's view (lazyView) or inside its loader's load").toEqual([]);
  });

  it("holds not the exercise catalogue, which loads only when a database's copy is older", () => {
    expect(FIRST_SCRIPT.filter((file) => file.startsWith("workouts/catalog/") && !SHELL_STEPS.includes(file))).toEqual([]);
  });

  it("looks up only the texts it carries", () => {
    // A loader's failure message (in shellModule.tsx) is looked up after the module's texts load.
    const outside: string[] = [];
    for (const file of FIRST_SCRIPT.filter((name) => /\.tsx?$/.test(name) && !name.endsWith("/shellModule.tsx"))) {
      for (const [, key] of readFileSync(join(SRC, file), "utf8").matchAll(/\bt\(\s*["'`]([A-Za-z0-9_.-]+)["'`]/g)) {
        if (!SHELL_TEXT_PREFIXES.includes(key.split(".")[0])) outside.push(`${key} (${file})`);
      }
    }
    expect(outside, "draw this from a lazily loaded view (lazyView), or add its prefix to the shell's texts in dictionaries.ts").toEqual([]);
  });
});
