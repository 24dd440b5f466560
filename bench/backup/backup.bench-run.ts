// Export and import of about 50 MB of rows across every section, beside sqlite3's .dump of the
// same database file and reading that dump into an empty file. Prints figures; asserts nothing.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { insertBackupRows, sampleBackupRows } from "../../frontend/tests/backup-rows";
import { startHarness } from "../../frontend/tests/harness";
import { openProfilePage } from "../../frontend/tests/profile-page-load";

declare const test: (name: string, fn: () => Promise<void>) => void;

const ROUNDS = Number(process.env.KELVARA_BENCH_RUNS ?? 3);
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes: number) => `${(bytes / 1024 / 1024).toFixed(1)} MB`;
const ms = (value: number) => `${value.toFixed(0)} ms`;

function timed(run: () => void): number {
  const start = performance.now();
  run();
  return performance.now() - start;
}

test("backup export and import", async () => {
  const host = await startHarness();
  const scratch = mkdtempSync(join(tmpdir(), "kelvara-backup-bench-"));
  try {
    const source = await openProfilePage("Bench");
    const fileOf = (url: string) => join(host.configDir, url.replace(/^sqlite:/, ""));
    await insertBackupRows(source.db, sampleBackupRows({ count: Number(process.env.KELVARA_BACKUP_BENCH_COUNT ?? 2500), pictureChars: 3000, noteChars: 160, prefix: "b" }));
    const sourceFile = fileOf(source.data.getActiveDatabaseProfile().url);
    const backup = await import("../../frontend/src/backup");

    const exports: number[] = [];
    let text = "";
    for (let round = 0; round < ROUNDS; round++) {
      const start = performance.now();
      text = backup.backupJson(await backup.exportBackup());
      exports.push(performance.now() - start);
    }
    const rows = Object.values((JSON.parse(text) as { tables: Record<string, unknown[]> }).tables).reduce((sum, list) => sum + list.length, 0);

    const dumpFile = join(scratch, "dump.sql");
    const dumps: number[] = [];
    const reads: number[] = [];
    for (let round = 0; round < ROUNDS; round++) {
      dumps.push(timed(() => writeFileSync(dumpFile, execFileSync("sqlite3", [sourceFile, ".dump"], { maxBuffer: 1 << 30 }))));
      const target = join(scratch, `read-${round}.db`);
      reads.push(timed(() => execFileSync("sqlite3", [target], { input: readFileSync(dumpFile), maxBuffer: 1 << 30 })));
    }

    const imports: number[] = [];
    let counts = "";
    for (let round = 0; round < ROUNDS; round++) {
      const target = await openProfilePage(`Bench import ${round}`);
      const targetBackup = await import("../../frontend/src/backup");
      const start = performance.now();
      const result = await targetBackup.importBackup(targetBackup.parseBackupText(text), "keep-existing");
      imports.push(performance.now() - start);
      counts = `inserted ${result.inserted}, skipped ${result.skipped}, failed ${result.failed}`;
      void target;
    }

    const [exportMs, importMs, dumpMs, readMs] = [median(exports), median(imports), median(dumps), median(reads)];
    console.log(
      [
        `backup bench: ${rows} rows in 42 tables; database ${mb(statSync(sourceFile).size)}, backup file ${mb(Buffer.byteLength(text))}, dump ${mb(statSync(dumpFile).size)} (median of ${ROUNDS})`,
        `  export (exportBackup + JSON text): ${ms(exportMs)}   sqlite3 .dump: ${ms(dumpMs)}   ratio ${(exportMs / dumpMs).toFixed(2)} (aim <= 2)`,
        `  import (parse + importBackup, into a new profile): ${ms(importMs)}   reading the dump into an empty file: ${ms(readMs)}   ratio ${(importMs / readMs).toFixed(2)} (aim <= 3)`,
        `  import result: ${counts}`,
      ].join("\n"),
    );
  } finally {
    rmSync(scratch, { recursive: true, force: true });
    await host.stop();
  }
});
