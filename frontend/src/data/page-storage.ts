// The web view's local storage, or null where the page has none (or may not use it).
export function pageStorage(): Storage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}
