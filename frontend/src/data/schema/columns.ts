import type { SqlDatabase } from "../../host";

export interface ColumnAddition {
  name: string;
  // Exactly what follows the column name in "ALTER TABLE … ADD COLUMN".
  definition: string;
  // Runs only right after the column was added.
  repair?: (database: SqlDatabase) => Promise<unknown>;
}

export async function readColumns(database: SqlDatabase, table: string): Promise<Set<string>> {
  const rows = await database.select<{ name: string }>("SELECT name FROM pragma_table_info($1)", [table]);
  return new Set(rows.map((row) => row.name));
}

// Adds each listed column that the table lacks, in order, with its repair.
// `columns` is the table's column list when the caller has already read it.
export async function addMissingColumns(
  database: SqlDatabase,
  table: string,
  additions: readonly ColumnAddition[],
  columns?: Set<string>,
): Promise<void> {
  const existing = columns ?? (await readColumns(database, table));
  for (const addition of additions) {
    if (existing.has(addition.name)) continue;
    try {
      await database.execute(`ALTER TABLE ${table} ADD COLUMN ${addition.name} ${addition.definition}`);
    } catch (error) {
      // Another run added it meanwhile (and repairs it): the column is there, as wanted.
      if (!(await readColumns(database, table)).has(addition.name)) throw error;
      existing.add(addition.name);
      continue;
    }
    existing.add(addition.name);
    await addition.repair?.(database);
  }
}

// Runs statements one after the other (the bridge takes one statement per call).
export async function runStatements(database: SqlDatabase, statements: readonly string[]): Promise<void> {
  for (const statement of statements) await database.execute(statement);
}

export async function tableIsEmpty(database: SqlDatabase, table: string): Promise<boolean> {
  const rows = await database.select(`SELECT 1 AS found FROM ${table} LIMIT 1`);
  return rows.length === 0;
}

// "($1, $2), ($3, $4)" for `rows`, bound as their values in order.
function valueTuples(rows: readonly (readonly unknown[])[]): string {
  let n = 0;
  return rows.map((row) => `(${row.map(() => `$${++n}`).join(", ")})`).join(", ");
}

// One multi-row INSERT: `rows` are value lists in column order, bound as $1, $2, …
export async function insertRows(
  database: SqlDatabase,
  table: string,
  columns: readonly string[],
  rows: readonly (readonly (string | number | null)[])[],
): Promise<void> {
  if (rows.length === 0) return;
  await database.execute(`INSERT INTO ${table} (${columns.join(", ")}) VALUES ${valueTuples(rows)}`, rows.flat());
}

// Like insertRows, into a table that has no row, checked by the same statement: two runs
// that overlap fill it once. True when the rows went in.
export async function insertRowsIntoEmpty(
  database: SqlDatabase,
  table: string,
  columns: readonly string[],
  rows: readonly (readonly (string | number | null)[])[],
): Promise<boolean> {
  if (rows.length === 0) return false;
  const { rowsAffected } = await database.execute(
    `INSERT INTO ${table} (${columns.join(", ")}) SELECT * FROM (VALUES ${valueTuples(rows)}) ` +
      `WHERE NOT EXISTS (SELECT 1 FROM ${table})`,
    rows.flat(),
  );
  return rowsAffected > 0;
}
