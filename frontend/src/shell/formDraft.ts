// A form's draft of a stored record, field by field: what the store last said (`base`), what
// the form shows (`values`) and the fields the user has changed (`touched`). A field the user
// has not touched follows the store; a touched one keeps what was typed until a save of that
// very text ends or the store comes to hold it. Pure functions: `useFormDraft` holds the state.

export type Fields = object;

export interface DraftState<T extends Fields> {
  readonly base: T;
  readonly values: T;
  readonly touched: ReadonlySet<keyof T>;
}

/** What a save sends: the values at its start and the fields the user had changed then. */
export interface DraftTicket<T extends Fields> {
  readonly values: T;
  readonly touched: ReadonlySet<keyof T>;
}

/** Equal values, lists and records (records whatever their key order). */
export function sameValue(a: unknown, b: unknown): boolean {
  if (Object.is(a, b)) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  if (Array.isArray(a) && Array.isArray(b)) return a.length === b.length && a.every((value, index) => sameValue(value, b[index]));
  const left = a as Record<string, unknown>;
  const right = b as Record<string, unknown>;
  const keys = Object.keys(left);
  return keys.length === Object.keys(right).length && keys.every((key) => Object.hasOwn(right, key) && sameValue(left[key], right[key]));
}

/** Whether two values of a field mean the same (by default `sameValue`). */
export type SameField<T extends Fields> = (field: keyof T, a: unknown, b: unknown) => boolean;

const bySameValue = (_field: unknown, a: unknown, b: unknown) => sameValue(a, b);

/**
 * Number fields held as texts mean the same when they read as the same number ("72,40" and
 * "72,4", "72." and "72"): a save's echo then never rewrites what is being typed.
 */
export function numberTextsAlike<T extends Fields>(fields: readonly (keyof T)[], read: (text: string) => number | null): SameField<T> {
  return (field, a, b) => {
    if (sameValue(a, b)) return true;
    if (!fields.includes(field) || typeof a !== "string" || typeof b !== "string") return false;
    const left = read(a);
    return left !== null && Number.isFinite(left) && left === read(b);
  };
}

const keysOf = <T extends Fields>(record: T) => Object.keys(record) as (keyof T)[];

export function freshDraft<T extends Fields>(stored: T): DraftState<T> {
  return { base: stored, values: stored, touched: new Set() };
}

/**
 * The draft after the store said `stored`: each field the store changed is taken when the user
 * has not touched it; a touched field keeps the user's text, and counts as untouched again once
 * the store holds that text. Answers the same state when the store changed nothing.
 */
export function reconcileDraft<T extends Fields>(state: DraftState<T>, stored: T, same: SameField<T> = bySameValue): DraftState<T> {
  const changed = keysOf(stored).filter((key) => !same(key, stored[key], state.base[key]));
  if (changed.length === 0) return state;
  const values = { ...state.values };
  const touched = new Set(state.touched);
  for (const key of changed) {
    if (!touched.has(key)) values[key] = stored[key];
    else if (same(key, values[key], stored[key])) touched.delete(key);
  }
  return { base: { ...state.base, ...pick(stored, changed) }, values, touched };
}

function pick<T extends Fields>(record: T, keys: readonly (keyof T)[]): Partial<T> {
  const picked: Partial<T> = {};
  for (const key of keys) picked[key] = record[key];
  return picked;
}

/** The user's change: its fields are touched, unless they are back to what the store holds. */
export function editDraft<T extends Fields>(state: DraftState<T>, patch: Partial<T>, same: SameField<T> = bySameValue): DraftState<T> {
  const keys = keysOf(patch).filter((key) => !sameValue(patch[key], state.values[key]));
  if (keys.length === 0) return state;
  const values = { ...state.values, ...pick(patch as T, keys) };
  const touched = new Set(state.touched);
  for (const key of keys) {
    if (same(key, values[key], state.base[key])) touched.delete(key);
    else touched.add(key);
  }
  return { ...state, values, touched };
}

export function ticketOf<T extends Fields>(state: DraftState<T>): DraftTicket<T> {
  return { values: state.values, touched: state.touched };
}

/**
 * The draft after the save of `ticket` ended well: the store holds what it sent, and the fields
 * that still show the sent text are no longer the user's changes. Whatever was typed during the
 * save stays touched.
 */
export function settleDraft<T extends Fields>(state: DraftState<T>, ticket: DraftTicket<T>): DraftState<T> {
  const settled = [...ticket.touched].filter((key) => state.touched.has(key) && sameValue(state.values[key], ticket.values[key]));
  if (settled.length === 0) return state;
  const touched = new Set(state.touched);
  for (const key of settled) touched.delete(key);
  return { base: { ...state.base, ...pick(ticket.values, settled) }, values: state.values, touched };
}

/** The draft with the user's changes dropped: every field back to what the store holds. */
export function discardDraft<T extends Fields>(state: DraftState<T>): DraftState<T> {
  return state.touched.size === 0 ? state : freshDraft(state.base);
}
