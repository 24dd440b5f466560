// Time of the schema routine on a new profile's database and on an up-to-date one,
// through the real host. Prints figures; asserts nothing.
import { SqlDatabase } from "../../frontend/src/host";
import { migrateSchema } from "../../frontend/src/data/schema/migrate-schema";
import { startHarness } from "../../frontend/tests/harness";

declare const test: (name: string, fn: () => Promise<void>) => void;

const ROUNDS = 5;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function timed(run: () => Promise<void>): Promise<number> {
  const start = performance.now();
  await run();
  return performance.now() - start;
}

test("schema routine", async () => {
  const host = await startHarness();
  try {
    const fresh: number[] = [];
    const upToDate: number[] = [];
    let statements = { fresh: 0, upToDate: 0 };
    for (let round = 0; round < ROUNDS; round++) {
      const db = await SqlDatabase.load(`sqlite:kelvara-profile-bench${round}.db`);
      let from = host.calls.length;
      fresh.push(await timed(() => migrateSchema(db)));
      statements.fresh = host.calls.length - from;
      from = host.calls.length;
      upToDate.push(await timed(() => migrateSchema(db)));
      statements.upToDate = host.calls.length - from;
    }
    const newMs = median(fresh);
    const currentMs = median(upToDate);
    console.log(`schema routine, median of ${ROUNDS} runs through kelvara-harness:`);
    console.log(`  new profile:        ${newMs.toFixed(1)} ms  (${statements.fresh} bridge calls)`);
    console.log(`  up-to-date profile: ${currentMs.toFixed(1)} ms  (${statements.upToDate} bridge calls)`);
    console.log(`  up-to-date / new:   ${(currentMs / newMs).toFixed(3)}`);
  } finally {
    await host.stop();
  }
});
