// A bridge object for unit tests of code whose host facility cannot run here (a file
// manager, a picker, an update server): it records every call and answers from `answer`.
import type { HostCallback, KelvaraBridge } from "../src/host/bridge";
import type { RecordedCall } from "./harness";

export interface RecordingBridge {
  bridge: KelvaraBridge;
  calls: RecordedCall[];
  callbacks: Map<number, HostCallback>;
}

export function installRecordingBridge(
  answer: (cmd: string, args: Record<string, unknown>) => unknown = () => null,
): RecordingBridge {
  const calls: RecordedCall[] = [];
  const callbacks = new Map<number, HostCallback>();
  let nextCallback = 1;
  const bridge: KelvaraBridge = {
    async invoke(cmd, args = {}) {
      calls.push(JSON.parse(JSON.stringify({ cmd, args })) as RecordedCall);
      return answer(cmd, args);
    },
    transformCallback(fn) {
      const id = nextCallback++;
      callbacks.set(id, fn);
      return id;
    },
    unregisterCallback(id) {
      callbacks.delete(id);
    },
    runCallback(id, payload) {
      callbacks.get(id)?.(payload);
    },
    unregisterListener() {},
  };
  globalThis.__KELVARA__ = bridge;
  return { bridge, calls, callbacks };
}
