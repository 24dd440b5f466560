// page.mjs SOURCE COPY1 COPY2: runs scan_backup_folder from the page of the real window, as
// the files page does, and prints one JSON line per run: the time until the answer has
// reached the page and been parsed there, and the files of the parsed root.
import { startApp } from "../../e2e/lib/app.mjs";

const [source, copy1, copy2] = process.argv.slice(2);
const runs = Number(process.env.SCAN_BENCH_PAGE_RUNS ?? 4);
const app = await startApp();
try {
  await app.driver.manage().setTimeouts({ script: 600_000 });
  for (let run = 0; run < runs; run++) {
    const result = await app.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const start = performance.now();
       window.__KELVARA__.invoke("scan_backup_folder", {
         folderId: "bench", sourcePath: arguments[0],
         destinations: [{ backupId: "c1", path: arguments[1] }, { backupId: "c2", path: arguments[2] }],
       }).then(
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
