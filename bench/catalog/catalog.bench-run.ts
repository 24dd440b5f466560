// Time of the first catalogue copy into a new database (through the real host) and of a
// search over all 601 built-in exercises. Prints figures; asserts nothing.
import { migrateSchema } from "../../frontend/src/data";
import { SqlDatabase } from "../../frontend/src/host";
import { EXERCISE_CATALOG, searchExercises, syncExerciseCatalog } from "../../frontend/src/workouts/catalog";
import { startHarness } from "../../frontend/tests/harness";

declare const test: (name: string, fn: () => Promise<void>) => void;

const ROUNDS = 5;
const QUERIES = ["panca", "bench press", "gluteo", "benchh", "curl con manubri", "quadricipiti", "xq"];

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
}

async function timed(run: () => Promise<unknown>): Promise<number> {
  const start = performance.now();
  await run();
  return performance.now() - start;
}

test("catalogue copy", async () => {
  const host = await startHarness();
  try {
    const times: number[] = [];
    let calls = 0;
    for (let round = 0; round < ROUNDS; round++) {
      const db = await SqlDatabase.load(`sqlite:kelvara-profile-catalog${round}.db`);
      await migrateSchema(db);
      const from = host.calls.length;
      times.push(await timed(() => syncExerciseCatalog(db)));
      calls = host.calls.length - from;
    }
    console.log(`first catalogue copy into a new database, median of ${ROUNDS} through kelvara-harness:`);
    console.log(`  ${median(times).toFixed(1)} ms  (${calls} bridge calls)`);
  } finally {
    await host.stop();
  }
});

test("search", async () => {
  const items = EXERCISE_CATALOG.exercises.map((exercise) => ({
    key: exercise.key,
    displayName: exercise.nameIt,
    exerciseTitle: exercise.nameIt,
    muscles: [...exercise.primaryMuscles, ...exercise.secondaryMuscles],
    equipment: exercise.equipment,
  }));
  const first = await timed(async () => searchExercises(items, "panca"));
  console.log(`search over ${items.length} exercises (first search, cold caches: ${first.toFixed(1)} ms):`);
  for (const query of QUERIES) {
    const times: number[] = [];
    let found = 0;
    for (let round = 0; round < 20; round++) {
      times.push(await timed(async () => (found = searchExercises(items, query).length)));
    }
    console.log(`  ${JSON.stringify(query).padEnd(20)} ${median(times).toFixed(2)} ms median of 20, ${found} found`);
  }
});
