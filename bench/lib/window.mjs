// Small helpers of the benchmarks that drive the real window.
export const DB = "sqlite:quorvel.db";

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Runs one statement on the base database through the app's bridge. */
export async function sql(app, query, values = []) {
  const answer = await app.invoke("plugin:sql|execute", { db: DB, query, values });
  if (answer.err) throw new Error(answer.err);
}
