import { invokeCommand } from "./invoke";

export type SqlValue = string | number | boolean | null | readonly unknown[] | { [key: string]: unknown };
export type SqlRow = Record<string, string | number | null>;

export interface ExecuteResult {
  lastInsertId: number;
  rowsAffected: number;
}

// One database of the host's database bridge, named by its URL ("sqlite:<file>").
// The handle holds no connection: every call names the database by `path`.
export class SqlDatabase {
  readonly path: string;

  constructor(path: string) {
    this.path = path;
  }

  static async load(url: string): Promise<SqlDatabase> {
    return new SqlDatabase(await invokeCommand<string>("plugin:sql|load", { db: url }));
  }

  static get(url: string): SqlDatabase {
    return new SqlDatabase(url);
  }

  async execute(query: string, values?: readonly SqlValue[]): Promise<ExecuteResult> {
    const [rowsAffected, lastInsertId] = await invokeCommand<[number, number]>("plugin:sql|execute", {
      db: this.path,
      query,
      values: values ?? [],
    });
    return { lastInsertId, rowsAffected };
  }

  async select<T = SqlRow>(query: string, values?: readonly SqlValue[]): Promise<T[]> {
    return invokeCommand<T[]>("plugin:sql|select", { db: this.path, query, values: values ?? [] });
  }

  // Closes the named database, or every loaded one when no URL is given.
  async close(db?: string): Promise<boolean> {
    return invokeCommand<boolean>("plugin:sql|close", { db });
  }
}
