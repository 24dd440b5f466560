// Local-storage access that never throws: a missing store, a failed read or unreadable
// JSON all read as nothing stored.
function store(): Storage | null {
  try {
    return typeof window === "undefined" ? null : window.localStorage;
  } catch {
    return null;
  }
}

export function readStoredText(key: string): string | null {
  try {
    return store()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function writeStoredText(key: string, value: string): void {
  try {
    store()?.setItem(key, value);
  } catch (error) {
    console.error(`Could not store ${key}`, error);
  }
}

export function removeStored(key: string): void {
  try {
    store()?.removeItem(key);
  } catch {
    // nothing stored is the outcome either way
  }
}

/** The stored JSON value, or undefined when absent or unreadable (logged). */
export function readStoredJson(key: string): unknown {
  const text = readStoredText(key);
  if (text === null) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch (error) {
    console.warn(`Ignoring unreadable JSON in ${key}`, error);
    return undefined;
  }
}

export function writeStoredJson(key: string, value: unknown): void {
  writeStoredText(key, JSON.stringify(value));
}
