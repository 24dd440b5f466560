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

export function hasHostBridge(): boolean {
  return typeof globalThis.__KELVARA__?.invoke === "function";
}

export function hostBridge(): KelvaraBridge {
  const bridge = globalThis.__KELVARA__;
  if (!bridge) throw new Error("Kelvara host bridge is not available");
  return bridge;
}
