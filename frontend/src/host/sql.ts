import { invokeCommand } from "./invoke";

export type SqlValue = string | number | boolean | null | readonly unknown[] | { [key: string]: unknown };
export type SqlRow = Record<string, string | number | null>;

export interface ExecuteResult {
  lastInsertId: number;
  rowsAffected: number;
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
