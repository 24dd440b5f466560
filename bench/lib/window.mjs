// Small helpers of the benchmarks that drive the real window.
export const DB = "sqlite:quorvel.db";

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Runs one statement on the base database through the app's bridge. */
export async function sql(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  if (answer.err) throw new Error(answer.err);
}

/** Waits until the page's start has built the schema (the table exists). */
export async function waitForTable(app, table, timeout = 60000) {
  const end = Date.now() + timeout;
  for (;;) {
    const answer = await app.invoke("plugin:sql|select", { db: DB, query: "SELECT name FROM sqlite_master WHERE type = 'table' AND name = $1", values: [table] });
    if (Array.isArray(answer.ok) && answer.ok.length > 0) return;
    if (Date.now() > end) throw new Error(`the table ${table} did not appear`);
    await pause(250);
  }
}
