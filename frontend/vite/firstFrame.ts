// Prerenders the first frame into the page (see src/app/firstFrame): at the end of the build,
// renders the shell's components on a server module graph, then bundles the two small plain
// scripts that draw it before the page's own script runs, and links them from the page.
import { createHash } from "node:crypto";
import { build, createServer, type InlineConfig, type Plugin, type PluginOption } from "vite";
import type { OutputAsset, OutputBundle, OutputChunk } from "rolldown";
import type { FirstFrameData } from "../src/app/firstFrame/firstFrameData";

const PRERENDER = "/src/app/firstFrame/prerender.tsx";
const HEAD = "/src/app/firstFrame/head.ts";
const BOOT = "/src/app/firstFrame/boot.ts";
const ONBOARDING = "src/guidance/onboarding/OnboardingOverlay.tsx";
const ENTRY = "kelvara-first-frame-entry";

interface Shared {
  root: string;
  define: Record<string, string>;
  plugins: PluginOption[];
}

async function renderData({ root, define, plugins }: Shared): Promise<FirstFrameData> {
  const server = await createServer({
    root,
    configFile: false,
    logLevel: "error",
    appType: "custom",
    define,
    plugins,
    server: { middlewareMode: true, hmr: false, ws: false },
  });
  try {
    const module = (await server.ssrLoadModule(PRERENDER)) as { renderFirstFrame: () => Promise<FirstFrameData> };
    return await module.renderFirstFrame();
  } finally {
    await server.close();
  }
}

/** One plain script: `source` (importing the page's modules) bundled and minified. */
async function plainScript({ root, define }: Shared, source: string): Promise<string> {
  const entry: Plugin = {
    name: "kelvara:first-frame-entry",
    // The entry arrives resolved against the root, as a path.
    resolveId: (id) => (id.endsWith(ENTRY) ? `\0${ENTRY}` : null),
    load: (id) => (id === `\0${ENTRY}` ? source : null),
  };
  const config: InlineConfig = {
    root,
    configFile: false,
    logLevel: "error",
    define,
    plugins: [entry],
    build: { write: false, minify: true, target: "es2022", lib: { entry: ENTRY, formats: ["iife"], name: "kelvaraFirstFrame" } },
  };
  const output = (await build(config)) as { output: OutputChunk[] } | Array<{ output: OutputChunk[] }>;
  const chunk = (Array.isArray(output) ? output[0] : output).output[0];
  return chunk.code;
}

const isAsset = (file: OutputAsset | OutputChunk): file is OutputAsset => file.type === "asset";

/** The built address of each asset the server graph named by its source path. */
function builtAddresses(bundle: OutputBundle): Map<string, string> {
  const addresses = new Map<string, string>();
  for (const file of Object.values(bundle))
    if (isAsset(file)) for (const source of file.originalFileNames) addresses.set(`/${source}`, `/${file.fileName}`);
  return addresses;
}

function withBuiltAddresses(html: string, addresses: Map<string, string>): string {
  return html.replace(/"(\/src\/[^"]+)"/g, (_match, source: string) => {
    const built = addresses.get(source);
    if (!built) throw new Error(`The first frame names ${source}, which the build did not emit`);
    return `"${built}"`;
  });
}

/** The stylesheets of a chunk and of the chunks it imports, in load order, as the page links them. */
function stylesOf(chunk: OutputChunk, byName: Map<string, OutputChunk>, styles = new Set<string>(), seen = new Set<string>()): Set<string> {
  if (seen.has(chunk.fileName)) return styles;
  seen.add(chunk.fileName);
  for (const name of chunk.imports) {
    const imported = byName.get(name);
    if (imported) stylesOf(imported, byName, styles, seen);
  }
  const css = (chunk as OutputChunk & { viteMetadata?: { importedCss: Set<string> } }).viteMetadata?.importedCss;
  for (const file of css ?? []) styles.add(`/${file}`);
  return styles;
}

/** The stylesheets the onboarding's code loads that the page does not link already. */
function onboardingStyles(bundle: OutputBundle): string[] {
  const chunks = Object.values(bundle).filter((file): file is OutputChunk => file.type === "chunk");
  const byName = new Map(chunks.map((chunk) => [chunk.fileName, chunk]));
  const onboarding = chunks.find((chunk) => chunk.facadeModuleId?.endsWith(ONBOARDING));
  if (!onboarding) throw new Error("The build has no chunk of the onboarding");
  const linked = new Set<string>();
  for (const entry of chunks.filter((chunk) => chunk.isEntry)) stylesOf(entry, byName, linked);
  return [...stylesOf(onboarding, byName)].filter((href) => !linked.has(href));
}

function mapValues<T extends object>(value: T, change: (text: string) => string): T {
  return JSON.parse(JSON.stringify(value), (_key, item: unknown) => (typeof item === "string" ? change(item) : item)) as T;
}

export function firstFramePlugin(shared: Shared): Plugin {
  const scripts: { head?: string; body?: string } = {};
  return {
    name: "kelvara:first-frame",
    apply: "build",
    generateBundle: {
      order: "pre",
      async handler(_options, bundle) {
        const data = mapValues(await renderData(shared), (html) => withBuiltAddresses(html, builtAddresses(bundle)));
        const emit = (name: string, code: string) => {
          const fileName = `assets/${name}-${createHash("sha256").update(code).digest("base64url").slice(0, 8)}.js`;
          this.emitFile({ type: "asset", fileName, source: code });
          return `/${fileName}`;
        };
        const styles = onboardingStyles(bundle);
        scripts.head = emit(
          "first-frame-head",
          await plainScript(shared, `import { linkOnboardingStyles } from ${JSON.stringify(HEAD)};\nlinkOnboardingStyles(${JSON.stringify(styles)});`),
        );
        scripts.body = emit(
          "first-frame",
          await plainScript(shared, `import { showFirstFrame } from ${JSON.stringify(BOOT)};\nshowFirstFrame(${JSON.stringify(data)});`),
        );
      },
    },
    transformIndexHtml: {
      order: "post",
      handler() {
        if (!scripts.head || !scripts.body) throw new Error("The first frame's scripts were not built");
        return [
          { tag: "script", attrs: { src: scripts.head }, injectTo: "head" },
          { tag: "script", attrs: { src: scripts.body }, injectTo: "body" },
        ];
      },
    },
  };
}
