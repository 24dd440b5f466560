// The wallet's access to the active database: single statements through the bridge, and
// statements that must hold together as one native batch.
import { openRepositoryDatabase } from "../../data";
import { invokeCommand, type SqlDatabase, type SqlValue } from "../../host";

export { newId, trimmedOr, trimmedOrNull } from "../../data/repository-helpers";

export const walletDatabase = openRepositoryDatabase;

/** One statement of a batch: numbered placeholders and their values (no lists or objects). */
export interface WalletStatement {
  query: string;
  values: (string | number | boolean | null)[];
}

/** Runs the statements in one transaction of the host: all of them take effect or none does. */
export async function runWalletBatch(database: SqlDatabase, statements: readonly WalletStatement[]): Promise<void> {
  if (statements.length === 0) return;
  await invokeCommand("execute_wallet_batch", { db: database.path, statements });
}

const DELETION_CONFLICT = " ON CONFLICT(table_name, row_id) DO UPDATE SET deleted_at = excluded.deleted_at";

/** Records the deletion of one row. */
export function recordDeletionStatement(table: string, rowId: string, deletedAt: string): WalletStatement {
  return {
    query: `INSERT INTO sync_deletions (table_name, row_id, deleted_at) VALUES ($1, $2, $3)${DELETION_CONFLICT}`,
    values: [table, rowId, deletedAt],
  };
}

/**
 * Records the deletion of the rows a select names. `select` yields one column `id` and uses
 * placeholders from $3 on (given in `values`); $1 is the table and $2 the time.
 */
export function recordDeletionsStatement(table: string, select: string, values: WalletStatement["values"], deletedAt: string): WalletStatement {
  return {
    query: `INSERT INTO sync_deletions (table_name, row_id, deleted_at) SELECT $1, id, $2 FROM (${select}) WHERE id IS NOT NULL AND id <> ''${DELETION_CONFLICT}`,
    values: [table, deletedAt, ...values],
  };
}

export type SqlRow = Record<string, SqlValue>;
