// The page-side bridge object that the window injects before the page's script runs.
// Everything in this folder sits on it; nothing else in the front end touches it.

export type HostCallback = (payload: unknown) => void;

export interface KelvaraBridge {
  invoke(cmd: string, args?: Record<string, unknown>, options?: unknown): Promise<unknown>;
  transformCallback(fn: HostCallback, once?: boolean): number;
  unregisterCallback(id: number): void;
  runCallback(id: number, payload: unknown): void;
  unregisterListener(event: string, eventId: number): void;
}

declare global {
  var __KELVARA__: KelvaraBridge | undefined;
}

export const PAGE_REPLACED_ERROR = "This page has been replaced by a newer one; its request was not sent.";

// The document this copy of the front end was loaded into. `globalThis` follows the window
// to the next page after a reload while code of the old one can still run (answers and
// timers that were under way), so without this check that code would reach the new page's
// bridge and its statements would run among the new page's.
const ownDocument: unknown = globalThis.document;
const pageReplaced = () => globalThis.document !== ownDocument;

export function hasHostBridge(): boolean {
  return typeof globalThis.__KELVARA__?.invoke === "function";
}

export function hostBridge(): KelvaraBridge {
  if (pageReplaced()) throw new Error(PAGE_REPLACED_ERROR);
  const bridge = globalThis.__KELVARA__;
  if (!bridge) throw new Error("Kelvara host bridge is not available");
  return bridge;
}
