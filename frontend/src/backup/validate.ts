// Checks a parsed backup before anything is written: the format and version, the shape of
// every table and row, the type and size of every field, and what pictures may hold.
import { isAcceptedPictureAddress } from "../collections";
import { isBackupSection, BACKUP_FORMAT, BACKUP_VERSION, type BackupRow } from "../data/backupSections";
import { BACKUP_TABLE_BY_KEY, type BackupTable } from "./tables";

export const INVALID_BACKUP_MESSAGE = "File backup non valido.";

/** Longest accepted text, by kind of field (in UTF-16 code units, as JavaScript counts). */
export const BACKUP_TEXT_LIMITS = {
  /** Ids, names, dates, keys, colours, states. */
  short: 64 * 1024,
  /** Notes, descriptions and JSON lists kept as text. */
  long: 8 * 1024 * 1024,
  /** Pictures kept as data URLs. */
  picture: 16 * 1024 * 1024,
} as const;

const LONG_TEXT_COLUMNS = new Set([
  "description",
  "notes",
  "note",
  "summary",
  "text",
  "custom_habits",
  "shared_people",
  "tags",
  "key_results",
  "weekly_tracking",
  "reality_worked",
  "reality_to_improve",
  "reality_motivation",
  "raw_payload",
  "muscles",
  "equipment",
]);
const PICTURE_COLUMN = "image_data_url";
/** Fields read for their truth value only, so any plain value is accepted. */
const TRUTH_VALUE_FIELDS = new Set(["wallet_investment_snapshots.is_estimated"]);

const EMBEDDED_PICTURE = /^data:image\/[a-z0-9.+-]+[;,]/i;

export class InvalidBackupError extends Error {
  constructor(detail?: string) {
    super(detail ? `${INVALID_BACKUP_MESSAGE.slice(0, -1)}: ${detail}.` : INVALID_BACKUP_MESSAGE);
    this.name = "InvalidBackupError";
  }
}

/** A name from the file as it appears in a message: quoted, and cut when long. */
function quoted(value: unknown): string {
  const text = typeof value === "string" ? value : JSON.stringify(value) ?? String(value);
  return JSON.stringify(text.length > 40 ? `${text.slice(0, 40)}…` : text);
}

const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value);

function textLimit(column: string): number {
  if (column === PICTURE_COLUMN) return BACKUP_TEXT_LIMITS.picture;
  return LONG_TEXT_COLUMNS.has(column) ? BACKUP_TEXT_LIMITS.long : BACKUP_TEXT_LIMITS.short;
}

/** Pictures are embedded images; a wardrobe item may also name a web address, as its page allows. */
function acceptedPicture(table: BackupTable, value: string): boolean {
  if (value === "" && table.table === "wardrobe_items") return true;
  return table.table === "wardrobe_items" ? isAcceptedPictureAddress(value) : EMBEDDED_PICTURE.test(value);
}

/** Why a field's value is refused, or null when it is accepted. */
function fieldProblem(table: BackupTable, column: string, value: unknown): string | null {
  if (value === null || value === undefined) return null;
  if (TRUTH_VALUE_FIELDS.has(`${table.table}.${column}`)) {
    return typeof value === "object" ? "non è un valore semplice" : null;
  }
  if (table.numeric.includes(column)) {
    return typeof value === "number" && Number.isFinite(value) ? null : "deve essere un numero";
  }
  if (typeof value !== "string") return "deve essere un testo";
  const limit = textLimit(column);
  if (value.length > limit) return `è troppo lungo (più di ${limit} caratteri)`;
  if (column === PICTURE_COLUMN && !acceptedPicture(table, value)) return "non è un'immagine incorporata (data:image/…)";
  return null;
}

function checkRows(table: BackupTable, rows: unknown): void {
  if (!Array.isArray(rows)) throw new InvalidBackupError(`"${table.key}" non è un elenco di righe`);
  rows.forEach((row: unknown, index) => {
    const where = `"${table.key}", riga ${index + 1}`;
    if (!isPlainObject(row)) throw new InvalidBackupError(`${where} non è un oggetto`);
    for (const [field, value] of Object.entries(row)) {
      if (!table.columns.includes(field)) throw new InvalidBackupError(`${where}: il campo ${quoted(field)} non è previsto`);
      const problem = fieldProblem(table, field, value);
      if (problem) throw new InvalidBackupError(`${where}: il campo "${field}" ${problem}`);
    }
  });
}

/**
 * The backup's rows by table key when `value` is a backup of this format and version whose
 * every table and field is acceptable; otherwise throws an `InvalidBackupError` saying why.
 * A table the file lacks is empty.
 */
export function validateBackup(value: unknown): ReadonlyMap<string, readonly BackupRow[]> {
  if (!isPlainObject(value) || value.format !== BACKUP_FORMAT || value.version !== BACKUP_VERSION || !("tables" in value)) {
    throw new InvalidBackupError();
  }
  const { sections, tables } = value;
  if (sections !== undefined) {
    if (!Array.isArray(sections)) throw new InvalidBackupError('"sections" non è un elenco');
    const unknown: unknown = (sections as unknown[]).find((section) => !isBackupSection(section));
    if (unknown !== undefined) throw new InvalidBackupError(`la sezione ${quoted(unknown)} non è prevista`);
  }
  if (!isPlainObject(tables)) throw new InvalidBackupError('"tables" non è un oggetto');
  const rows = new Map<string, readonly BackupRow[]>();
  for (const [key, tableRows] of Object.entries(tables)) {
    const table = BACKUP_TABLE_BY_KEY.get(key);
    if (!table) throw new InvalidBackupError(`la tabella ${quoted(key)} non è prevista`);
    checkRows(table, tableRows);
    rows.set(key, tableRows as BackupRow[]);
  }
  return rows;
}

/** The parsed JSON of a backup file's text; a text that is not JSON (e.g. cut short) is refused. */
export function parseBackupText(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    throw new InvalidBackupError("il contenuto non è JSON valido (file incompleto o danneggiato?)");
  }
}
