// The change log: triggers on every synchronised table note each row this device inserts,
// changes or deletes in `sync_changes`, under an ever-growing number. A push sends what the log
// holds and clears what the service confirmed; nothing depends on the clock. The triggers
// also keep a row's change time moving forward on this device: an edit (or a deletion) made
// on top of a version is always later than it, even when the clock is behind that version.
// While the sync writes what it received, the key "applying" of `sync_state` silences them.
import type { SqlDatabase, SqlStatement } from "../../../host";
import { tablesOf, type SyncTable } from "./descriptors";
import { SYNC_MODULES } from "../../../shell/syncRequests";
import { quoteName } from "./syncStore";

const PREFIX = "sync_log_";
const QUIET = "NOT EXISTS (SELECT 1 FROM sync_state WHERE key = 'applying')";
const literal = (text: string) => `'${text.replace(/'/g, "''")}'`;
/** The ISO time one millisecond after `value` (null when it is not a time). */
const justAfter = (value: string) => `strftime('%Y-%m-%dT%H:%M:%fZ', ${value}, '+0.001 seconds')`;

function logRow(table: string, key: string): string {
  return `DELETE FROM sync_changes WHERE table_name = ${literal(table)} AND row_id = ${key};
  INSERT INTO sync_changes (table_name, row_id) VALUES (${literal(table)}, ${key});`;
}

interface Trigger {
  name: string;
  sql: string;
}

function tableTriggers(table: SyncTable): Trigger[] {
  const name = quoteName(table.table);
  const key = quoteName(table.key);
  const newKey = `CAST(NEW.${key} AS TEXT)`;
  const triggers: Trigger[] = [
    { name: `${PREFIX}${table.table}_insert`, sql: `AFTER INSERT ON ${name} WHEN ${QUIET} BEGIN ${logRow(table.table, newKey)} END` },
  ];
  if (!table.updatedAt) {
    triggers.push({ name: `${PREFIX}${table.table}_update`, sql: `AFTER UPDATE ON ${name} WHEN ${QUIET} BEGIN ${logRow(table.table, newKey)} END` });
    return triggers;
  }
  const stamp = quoteName(table.updatedAt);
  const deletionOf = (rowKey: string) => `sync_deletions.table_name = ${literal(table.table)} AND sync_deletions.row_id = ${rowKey}`;
  triggers.push(
    // A change is a change when the statement sets the change time (as every repository does).
    { name: `${PREFIX}${table.table}_update`, sql: `AFTER UPDATE OF ${stamp} ON ${name} WHEN ${QUIET} BEGIN ${logRow(table.table, newKey)} END` },
    {
      name: `${PREFIX}${table.table}_forward`,
      sql: `AFTER UPDATE OF ${stamp} ON ${name}
        WHEN ${QUIET} AND NEW.${stamp} <= OLD.${stamp} AND ${justAfter(`OLD.${stamp}`)} IS NOT NULL
        BEGIN UPDATE ${name} SET ${stamp} = ${justAfter(`OLD.${stamp}`)} WHERE ${key} = NEW.${key}; END`,
    },
    {
      name: `${PREFIX}${table.table}_recreate`,
      sql: `AFTER INSERT ON ${name}
        WHEN ${QUIET} AND NEW.${stamp} IS NOT NULL
          AND EXISTS (SELECT 1 FROM sync_deletions WHERE ${deletionOf(newKey)} AND sync_deletions.deleted_at >= NEW.${stamp})
        BEGIN UPDATE ${name} SET ${stamp} = COALESCE(
          (SELECT ${justAfter("MAX(sync_deletions.deleted_at)")} FROM sync_deletions WHERE ${deletionOf(newKey)}), NEW.${stamp})
          WHERE ${key} = NEW.${key}; END`,
    },
    {
      name: `${PREFIX}${table.table}_delete`,
      sql: `BEFORE DELETE ON ${name}
        WHEN ${QUIET} AND ${justAfter(`OLD.${stamp}`)} IS NOT NULL
        BEGIN UPDATE sync_deletions SET deleted_at = ${justAfter(`OLD.${stamp}`)}
          WHERE ${deletionOf(`CAST(OLD.${key} AS TEXT)`)} AND sync_deletions.deleted_at <= OLD.${stamp}; END`,
    },
  );
  return triggers;
}

const DELETION_TRIGGERS: Trigger[] = [
  { name: `${PREFIX}deletions_insert`, sql: `AFTER INSERT ON sync_deletions WHEN ${QUIET} BEGIN ${logDeletion()} END` },
  { name: `${PREFIX}deletions_update`, sql: `AFTER UPDATE OF deleted_at ON sync_deletions WHEN ${QUIET} BEGIN ${logDeletion()} END` },
];

function logDeletion(): string {
  return `DELETE FROM sync_changes WHERE table_name = NEW.table_name AND row_id = NEW.row_id;
  INSERT INTO sync_changes (table_name, row_id) VALUES (NEW.table_name, NEW.row_id);`;
}

const SYNCED_TABLES = tablesOf(SYNC_MODULES);
const TRIGGERS: Trigger[] = [...SYNCED_TABLES.flatMap(tableTriggers), ...DELETION_TRIGGERS];

/**
 * Before the triggers existed, changes were found by their change time: the first time they
 * are made, the rows and deletion records changed since `since` enter the log.
 */
function logChangesSince(since: string): SqlStatement[] {
  const rows = SYNCED_TABLES.filter((table) => table.delta).map((table) => ({
    query: `INSERT INTO sync_changes (table_name, row_id)
       SELECT $1, CAST(${quoteName(table.key)} AS TEXT) FROM ${quoteName(table.table)} WHERE (${table.delta}) >= $2
       ON CONFLICT(table_name, row_id) DO NOTHING`,
    values: [table.table, since],
  }));
  return [
    ...rows,
    {
      query: `INSERT INTO sync_changes (table_name, row_id) SELECT table_name, row_id FROM sync_deletions WHERE deleted_at >= $1
     ON CONFLICT(table_name, row_id) DO NOTHING`,
      values: [since],
    },
  ];
}

const ready = new Set<string>();

/**
 * Makes the triggers that are missing (once per database and page load). When none existed,
 * the changes since `legacySince` (the old checkpoint) are logged in the same batch (one transaction).
 */
export async function ensureChangeLog(database: SqlDatabase, legacySince: string | null): Promise<void> {
  if (ready.has(database.path)) return;
  const present = new Set(
    (await database.select<{ name: string }>("SELECT name FROM sqlite_master WHERE type = 'trigger' AND substr(name, 1, $1) = $2", [PREFIX.length, PREFIX])).map(
      (row) => row.name,
    ),
  );
  const missing = TRIGGERS.filter((trigger) => !present.has(trigger.name));
  if (missing.length > 0)
    await database.batch([
      ...missing.map((trigger) => ({ query: `CREATE TRIGGER IF NOT EXISTS ${quoteName(trigger.name)} ${trigger.sql}` })),
      ...(present.size === 0 && legacySince !== null ? logChangesSince(legacySince) : []),
    ]);
  ready.add(database.path);
}

/** The highest number the log has given so far (0 when none). */
export async function lastChangeNumber(database: SqlDatabase): Promise<number> {
  const [row] = await database.select<{ seq: number | null }>("SELECT MAX(seq) AS seq FROM sync_changes");
  return Number(row?.seq ?? 0);
}

/** The rows of these tables changed here up to `upTo`, by table. */
export async function loggedChanges(database: SqlDatabase, tables: readonly string[], upTo: number): Promise<Map<string, string[]>> {
  const rows = await database.select<{ table_name: string; row_id: string }>(
    "SELECT table_name, row_id FROM sync_changes WHERE seq <= $1 AND table_name IN (SELECT value FROM json_each($2)) ORDER BY seq",
    [upTo, JSON.stringify(tables)],
  );
  const byTable = new Map<string, string[]>();
  for (const row of rows) {
    const list = byTable.get(row.table_name) ?? [];
    list.push(String(row.row_id));
    byTable.set(row.table_name, list);
  }
  return byTable;
}

const entryKey = (tableName: string, rowId: string) => `${tableName}|${rowId}`;

/** Clears the entries of rows the service confirmed, unless they changed again after `upTo`. */
export async function clearConfirmed(database: SqlDatabase, entries: readonly { tableName: string; rowId: string }[], upTo: number): Promise<void> {
  if (entries.length === 0) return;
  await database.execute("DELETE FROM sync_changes WHERE seq <= $1 AND table_name || '|' || row_id IN (SELECT value FROM json_each($2))", [
    upTo,
    JSON.stringify(entries.map((entry) => entryKey(entry.tableName, entry.rowId))),
  ]);
}

/**
 * After a push, clears the entries up to `upTo` of the tables it covered (what it found
 * nothing to send for) and of the tables no switched-on module has (switching one on
 * uploads all of its rows).
 */
export async function clearLoggedUpTo(database: SqlDatabase, covered: readonly string[], switchedOn: readonly string[], upTo: number): Promise<void> {
  await database.execute(
    `DELETE FROM sync_changes WHERE seq <= $1
     AND (table_name IN (SELECT value FROM json_each($2)) OR table_name NOT IN (SELECT value FROM json_each($3)))`,
    [upTo, JSON.stringify(covered), JSON.stringify(switchedOn)],
  );
}

/** True when rows of these tables changed after `after`. */
export async function changedAfter(database: SqlDatabase, tables: readonly string[], after: number): Promise<boolean> {
  const rows = await database.select("SELECT 1 AS found FROM sync_changes WHERE seq > $1 AND table_name IN (SELECT value FROM json_each($2)) LIMIT 1", [
    after,
    JSON.stringify(tables),
  ]);
  return rows.length > 0;
}

/** Notes rows whose local version must be sent, or forgets them (statements for a batch). */
export const markPending = (table: string, rowIds: readonly string[]): SqlStatement => ({
  query: "INSERT INTO sync_changes (table_name, row_id) SELECT $1, value FROM json_each($2) WHERE true ON CONFLICT(table_name, row_id) DO NOTHING",
  values: [table, JSON.stringify(rowIds)],
});

export const forgetPending = (table: string, rowIds: readonly string[]): SqlStatement => ({
  query: "DELETE FROM sync_changes WHERE table_name = $1 AND row_id IN (SELECT value FROM json_each($2))",
  values: [table, JSON.stringify(rowIds)],
});

/** Runs `work` with the triggers silent: what it writes came from the service. */
export async function quietly<T>(database: SqlDatabase, work: () => Promise<T>): Promise<T> {
  await database.execute("INSERT INTO sync_state (key, value) VALUES ('applying', '1') ON CONFLICT(key) DO NOTHING");
  try {
    return await work();
  } finally {
    await database.execute("DELETE FROM sync_state WHERE key = 'applying'");
  }
}
