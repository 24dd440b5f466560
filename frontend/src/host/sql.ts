import { invokeCommand } from "./invoke";

export type SqlValue = string | number | boolean | null | readonly unknown[] | { [key: string]: unknown };
export type SqlRow = Record<string, string | number | null>;

export interface ExecuteResult {
  lastInsertId: number;
  rowsAffected: number;
}

/** One statement of a batch. */
export interface SqlStatement {
  query: string;
  values?: readonly SqlValue[];
}

/** A batch statement's answer: its rows when it returns columns, else [rowsAffected, lastInsertId]. */
export type BatchAnswer = readonly Record<string, unknown>[] | readonly [number, number];

/** The rows a batch statement returned. */
export function batchRows<T = SqlRow>(answer: BatchAnswer): T[] {
  if (answer.length === 2 && typeof answer[0] === "number") throw new Error("The batch statement returned no rows");
  return answer as unknown as T[];
}

/** What a batch statement that returns no rows changed. */
export function batchExecuted(answer: BatchAnswer): ExecuteResult {
  const [rowsAffected, lastInsertId] = answer;
  if (typeof rowsAffected !== "number" || typeof lastInsertId !== "number") throw new Error("The batch statement returned rows");
  return { rowsAffected, lastInsertId };
}

// Transactions running on the page, by database path. While one runs, every other
// statement of that database waits for its end, so nothing interleaves with it.
const runningTransactions = new Map<string, Promise<void>>();

async function transactionsEnded(path: string): Promise<void> {
  for (let running = runningTransactions.get(path); running; running = runningTransactions.get(path)) {
    await running;
  }
}

// One database of the host's database bridge, named by its URL ("sqlite:<file>").
// The handle holds no connection: every call names the database by `path`.
export class SqlDatabase {
  readonly path: string;
  // True for the handle given to a transaction's work: its statements are the transaction's.
  private readonly ownsTransaction: boolean;

  constructor(path: string, ownsTransaction = false) {
    this.path = path;
    this.ownsTransaction = ownsTransaction;
  }

  static async load(url: string): Promise<SqlDatabase> {
    return new SqlDatabase(await invokeCommand<string>("plugin:sql|load", { db: url }));
  }

  static get(url: string): SqlDatabase {
    return new SqlDatabase(url);
  }

  async execute(query: string, values?: readonly SqlValue[]): Promise<ExecuteResult> {
    if (!this.ownsTransaction && runningTransactions.has(this.path)) await transactionsEnded(this.path);
    const [rowsAffected, lastInsertId] = await invokeCommand<[number, number]>("plugin:sql|execute", {
      db: this.path,
      query,
      values: values ?? [],
    });
    return { lastInsertId, rowsAffected };
  }

  async select<T = SqlRow>(query: string, values?: readonly SqlValue[]): Promise<T[]> {
    if (!this.ownsTransaction && runningTransactions.has(this.path)) await transactionsEnded(this.path);
    return invokeCommand<T[]>("plugin:sql|select", { db: this.path, query, values: values ?? [] });
  }

  // Runs `statements` in order in one message, all or nothing: in a transaction of their own,
  // or, on a transaction's handle, inside that transaction (a failure undoes only the batch).
  // Answers one entry per statement. A statement may not begin or end a transaction.
  async batch(statements: readonly SqlStatement[]): Promise<BatchAnswer[]> {
    if (statements.length === 0) return [];
    if (!this.ownsTransaction && runningTransactions.has(this.path)) await transactionsEnded(this.path);
    return invokeCommand<BatchAnswer[]>("plugin:sql|batch", {
      db: this.path,
      statements: statements.map((statement) => (statement.values ? statement : { query: statement.query, values: [] })),
    });
  }

  // Runs `work` inside one transaction ("BEGIN IMMEDIATE" … "COMMIT", "ROLLBACK" and the
  // error passed on when anything fails). Statements of this database from elsewhere on
  // the page wait until it ends; `work` must use the handle it is given, never another.
  async transaction<T>(work: (database: SqlDatabase) => Promise<T>): Promise<T> {
    if (this.ownsTransaction) throw new Error("A transaction cannot be nested");
    // Take the database's turn at once, behind any transaction already queued.
    const previous = runningTransactions.get(this.path);
    let end = () => {};
    const mine = new Promise<void>((resolve) => (end = resolve));
    const busy = previous ? previous.then(() => mine) : mine;
    runningTransactions.set(this.path, busy);
    try {
      if (previous) await previous;
      const database = new SqlDatabase(this.path, true);
      await database.execute("BEGIN IMMEDIATE");
      try {
        const result = await work(database);
        await database.execute("COMMIT");
        return result;
      } catch (error) {
        await database.execute("ROLLBACK").catch(() => {});
        throw error;
      }
    } finally {
      if (runningTransactions.get(this.path) === busy) runningTransactions.delete(this.path);
      end();
    }
  }

  // Closes the named database, or every loaded one when no URL is given.
  async close(db?: string): Promise<boolean> {
    return invokeCommand<boolean>("plugin:sql|close", { db });
  }
}
