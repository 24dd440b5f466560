// Devices for sync tests. Each device has its own kelvara-harness (its own HOME, D-Bus,
// keyring, databases and machine id), its own local storage, its own clock and its own
// instances of the front end's modules. Code runs "on" a device inside `device.run`, which
// routes the page's local storage, host bridge and clock (`Date`) to that device for
// everything the call starts (timers and awaited requests included), so two devices may act
// at the same time. A device can crash (its host killed) and start again on its own files.
import { AsyncLocalStorage } from "node:async_hooks";
import { vi } from "vitest";
import type { KelvaraBridge } from "../src/host/bridge";
import { startHarness, type Harness, type StartOptions } from "./harness";
import { MemoryStorage } from "./memory-storage";

/** Sees each host call before it goes and may replace its answer. */
export type CallHook = (cmd: string, args: Record<string, unknown> | undefined, answer: Promise<unknown>) => Promise<unknown>;

interface DeviceContext {
  name: string;
  storage: MemoryStorage;
  bridge: KelvaraBridge;
  clockOffsetMs: number;
  hook: CallHook | null;
}

const current = new AsyncLocalStorage<DeviceContext>();
const outside = new MemoryStorage();

function active(): DeviceContext | undefined {
  return current.getStore();
}

let installed = false;

const RealDate = Date;

/** `Date` with the active device's clock: now (and `new Date()`) moved by its offset. */
class DeviceDate extends RealDate {
  constructor(...args: ConstructorParameters<DateConstructor> | []) {
    if (args.length === 0) super(RealDate.now() + (active()?.clockOffsetMs ?? 0));
    else super(...args);
  }

  static override now(): number {
    return RealDate.now() + (active()?.clockOffsetMs ?? 0);
  }
}

function installRouting(): void {
  if (installed) return;
  installed = true;
  globalThis.Date = DeviceDate as DateConstructor;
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
    invoke: (cmd, args, options) => {
      const context = active();
      const answer = bridge().invoke(cmd, args, options);
      return context?.hook ? context.hook(cmd, args, answer) : answer;
    },
    transformCallback: (fn, once) => bridge().transformCallback(fn, once),
    unregisterCallback: (id) => bridge().unregisterCallback(id),
    runCallback: (id, payload) => bridge().runCallback(id, payload),
    unregisterListener: (event, id) => bridge().unregisterListener(event, id),
  };
}

export interface Device<M> {
  name: string;
  readonly harness: Harness;
  storage: MemoryStorage;
  /** Runs `action` on this device with its own module instances. */
  run<T>(action: (modules: M) => Promise<T> | T): Promise<T>;
  /** Sets how far this device's clock is from the real time. */
  setClock(offsetMs: number): void;
  /** Sees every host call from now on (null: none). */
  onCall(hook: CallHook | null): void;
  /** Its host ends at once (SIGKILL); what it was doing stays half done. */
  crash(): Promise<void>;
  /** Starts its host again on its own files and loads its modules anew, like a new page load. */
  restart(): Promise<void>;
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
  const start = (root?: string) => startHarness({ privateSession: true, install: false, machineId, keyring: options.keyring, root });
  let harness = await start();
  const storage = new MemoryStorage();
  for (const [key, value] of Object.entries(options.storage ?? {})) storage.setItem(key, value);
  const context: DeviceContext = { name, storage, bridge: harness.bridge, clockOffsetMs: 0, hook: null };
  const loadModules = () => {
    vi.resetModules();
    return current.run(context, load);
  };
  let modules = await loadModules();
  return {
    name,
    get harness() {
      return harness;
    },
    storage,
    run: (action) => current.run(context, async () => action(modules)),
    setClock: (offsetMs) => (context.clockOffsetMs = offsetMs),
    onCall: (hook) => (context.hook = hook),
    crash: () => harness.kill(),
    async restart() {
      await harness.stop({ keepFiles: true });
      harness = await start(harness.root);
      context.bridge = harness.bridge;
      context.hook = null;
      modules = await loadModules();
    },
    stop: () => harness.stop(),
  };
}
