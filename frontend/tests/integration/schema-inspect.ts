// Reading a database's schema and contents through the bridge, for schema tests.
import type { SqlDatabase } from "../../src/host";

export async function schemaObjects(db: SqlDatabase): Promise<{ tables: string[]; indexes: string[] }> {
  const rows = await db.select<{ name: string; type: string }>(
    "SELECT name, type FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name",
  );
  return {
    tables: rows.filter((row) => row.type === "table").map((row) => row.name),
    indexes: rows.filter((row) => row.type === "index").map((row) => row.name),
  };
}

export async function columnsOf(db: SqlDatabase, table: string): Promise<string[]> {
  const rows = await db.select<{ name: string }>("SELECT name FROM pragma_table_info($1)", [table]);
  return rows.map((row) => row.name);
}

export async function countRows(db: SqlDatabase, table: string): Promise<number> {
  const rows = await db.select<{ n: number }>(`SELECT count(*) AS n FROM ${table}`);
  return rows[0].n;
}

// Every row of every table, for comparing a database before and after a run.
export async function dumpTables(db: SqlDatabase, tables: readonly string[]): Promise<Record<string, unknown[]>> {
  const dump: Record<string, unknown[]> = {};
  for (const table of tables) dump[table] = await db.select(`SELECT * FROM ${table} ORDER BY rowid`);
  return dump;
}
