// Multi-row INSERT statements with numbered parameters, cut well below SQLite's parameter limit.
import type { SqlDatabase, SqlValue } from "../../host";

const MAX_PARAMETERS = 900;

/** Inserts the rows (values in `columns` order) in as few statements as the limit allows. */
export async function insertRows(
  database: SqlDatabase,
  table: string,
  columns: readonly string[],
  rows: readonly (readonly SqlValue[])[],
  tail = "",
): Promise<void> {
  const perStatement = Math.max(1, Math.floor(MAX_PARAMETERS / columns.length));
  for (let start = 0; start < rows.length; start += perStatement) {
    const chunk = rows.slice(start, start + perStatement);
    const tuples = chunk.map(
      (_, row) => `(${columns.map((_, column) => `$${row * columns.length + column + 1}`).join(", ")})`,
    );
    await database.execute(
      `INSERT INTO ${table} (${columns.join(", ")}) VALUES ${tuples.join(", ")}${tail}`,
      chunk.flat(),
    );
  }
}

/** Splits values into lists small enough to bind as the parameters of one statement. */
export function chunked<T>(values: readonly T[], size = MAX_PARAMETERS): T[][] {
  const chunks: T[][] = [];
  for (let start = 0; start < values.length; start += size) chunks.push(values.slice(start, start + size));
  return chunks;
}
