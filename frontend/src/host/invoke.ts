import { hostBridge, type HostCallback } from "./bridge";

export type CommandArgs = Record<string, unknown>;

// Calls a host command. Resolves with its JSON answer and rejects with its error text.
export function invokeCommand<T = unknown>(cmd: string, args: CommandArgs = {}, options?: unknown): Promise<T> {
  try {
    return hostBridge().invoke(cmd, args, options) as Promise<T>;
  } catch (error) {
    return Promise.reject(error);
  }
}

// Registers a handler that the host can call by the returned id.
export function registerCallback(handler: HostCallback, once = false): number {
  return hostBridge().transformCallback(handler, once);
}

export function unregisterCallback(id: number): void {
  hostBridge().unregisterCallback(id);
}
