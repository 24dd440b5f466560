// page.mjs SOURCE COPY1 COPY2: runs a scan from the page of the real window through the files
// page's own wrapper (scanBackupFolder, built from its source and run in the page), and prints
// one JSON line per run: the time until the answer has reached the page and been made the
// full result there, and the files of its root.
import { createRequire } from "node:module";
import path from "node:path";
import { startApp } from "../../e2e/lib/app.mjs";

const ROOT = path.resolve(import.meta.dirname, "../..");
const [source, copy1, copy2] = process.argv.slice(2);
const runs = Number(process.env.SCAN_BENCH_PAGE_RUNS ?? 4);

// The page's policy runs no script from elsewhere, so the wrapper comes with the bench's script.
const { build } = await import(createRequire(path.join(ROOT, "frontend/package.json")).resolve("vite"));
const built = await build({
  configFile: false,
  root: path.join(ROOT, "frontend"),
  logLevel: "silent",
  define: { __KELVARA_BUILD__: "{}" },
  build: { write: false, lib: { entry: path.join(ROOT, "frontend/src/files/hostCommands.ts"), formats: ["iife"], name: "FilesHost" } },
});
const wrapper = (Array.isArray(built) ? built[0] : built).output[0].code;

const app = await startApp();
try {
  await app.driver.manage().setTimeouts({ script: 600_000 });
  await app.driver.executeScript(`${wrapper}; window.__filesHost = FilesHost;`);
  for (let run = 0; run < runs; run++) {
    const result = await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const start = performance.now();
       window.__filesHost.scanBackupFolder({ id: "bench", path: arguments[0] }, [{ id: "c1", path: arguments[1] }, { id: "c2", path: arguments[2] }]).then(
         (r) => done({ pageMs: Math.round(performance.now() - start), scanMs: r.durationMs, files: r.root.fileCount }),
         (error) => done({ error: String(error) }));`,
      source,
      copy1,
      copy2,
    );
    if (result.error) throw new Error(result.error);
    console.log(JSON.stringify(result));
  }
} finally {
  await app.stop();
}
