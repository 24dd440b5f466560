// Devices for sync tests. Each device has its own kelvara-harness (its own HOME, D-Bus,
// keyring, databases and machine id), its own local storage and its own instances of the
// front end's modules. Code runs "on" a device inside `device.run`, which routes the page's
// local storage and host bridge to that device for everything the call starts (timers and
// awaited requests included), so two devices may act at the same time.
import { AsyncLocalStorage } from "node:async_hooks";
import { vi } from "vitest";
import type { KelvaraBridge } from "../src/host/bridge";
import { startHarness, type Harness, type StartOptions } from "./harness";
import { MemoryStorage } from "./memory-storage";

interface DeviceContext {
  name: string;
  storage: MemoryStorage;
  bridge: KelvaraBridge;
}

const current = new AsyncLocalStorage<DeviceContext>();
const outside = new MemoryStorage();

function active(): DeviceContext | undefined {
  return current.getStore();
}

let installed = false;

function installRouting(): void {
  if (installed) return;
  installed = true;
  const storage = () => active()?.storage ?? outside;
  const routed: Storage = {
    get length() {
      return storage().length;
    },
    clear: () => storage().clear(),
    getItem: (key) => storage().getItem(key),
    key: (index) => storage().key(index),
    removeItem: (key) => storage().removeItem(key),
    setItem: (key, value) => storage().setItem(key, value),
  };
  Object.defineProperty(globalThis, "localStorage", { value: routed, configurable: true, writable: true });
  const bridge = () => {
    const context = active();
    if (!context) throw new Error("host call outside a device (wrap it in device.run)");
    return context.bridge;
  };
  globalThis.__KELVARA__ = {
    invoke: (cmd, args, options) => bridge().invoke(cmd, args, options),
    transformCallback: (fn, once) => bridge().transformCallback(fn, once),
    unregisterCallback: (id) => bridge().unregisterCallback(id),
    runCallback: (id, payload) => bridge().runCallback(id, payload),
    unregisterListener: (event, id) => bridge().unregisterListener(event, id),
  };
}

export interface Device<M> {
  name: string;
  harness: Harness;
  storage: MemoryStorage;
  /** Runs `action` on this device with its own module instances. */
  run<T>(action: (modules: M) => Promise<T> | T): Promise<T>;
  stop(): Promise<void>;
}

export interface DeviceOptions extends Pick<StartOptions, "keyring" | "machineId"> {
  /** Local-storage values set before the modules load. */
  storage?: Record<string, string>;
}

/** Starts a device and loads its own instances of the modules `load` imports. */
export async function startDevice<M>(name: string, load: () => Promise<M>, options: DeviceOptions = {}): Promise<Device<M>> {
  installRouting();
  const machineId = options.machineId ?? Buffer.from(name.padEnd(16, "-").slice(0, 16)).toString("hex");
  const harness = await startHarness({ privateSession: true, install: false, machineId, keyring: options.keyring });
  const storage = new MemoryStorage();
  for (const [key, value] of Object.entries(options.storage ?? {})) storage.setItem(key, value);
  const context: DeviceContext = { name, storage, bridge: harness.bridge };
  vi.resetModules();
  const modules = await current.run(context, load);
  return {
    name,
    harness,
    storage,
    run: (action) => current.run(context, async () => action(modules)),
    stop: () => harness.stop(),
  };
}
