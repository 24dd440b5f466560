import { afterEach, describe, expect, it, vi } from "vitest";
import { lazyView } from "./lazyView";
import { defineShellModule } from "./moduleTypes";
import { moduleCodeLoads, runWhenIdle } from "./prefetch";

/** An idle scheduler driven by the test: idle() runs the waiting callback. */
function manualIdle() {
  let waiting: (() => void) | null = null;
  return {
    schedule: (run: () => void) => {
      waiting = run;
      return () => {
        waiting = null;
      };
    },
    idle: async () => {
      const run = waiting;
      waiting = null;
      run?.();
      await new Promise((resolve) => setTimeout(resolve, 0));
    },
    pending: () => waiting !== null,
  };
}

describe("runWhenIdle", () => {
  afterEach(() => vi.restoreAllMocks());

  it("starts one task per idle period, in order, and goes on after a failure", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const idle = manualIdle();
    const started: string[] = [];
    const task = (name: string, fails = false) => () => {
      started.push(name);
      return fails ? Promise.reject(new Error(name)) : Promise.resolve();
    };
    runWhenIdle([task("texts"), task("boards", true), task("wallet")], idle.schedule);
    expect(started).toEqual([]);
    await idle.idle();
    expect(started).toEqual(["texts"]);
    await idle.idle();
    await idle.idle();
    expect(started).toEqual(["texts", "boards", "wallet"]);
    expect(console.warn).toHaveBeenCalledTimes(1);
    expect(idle.pending()).toBe(false);
  });

  it("starts nothing more once stopped", async () => {
    const idle = manualIdle();
    const started: number[] = [];
    const stop = runWhenIdle([1, 2, 3].map((n) => () => Promise.resolve(void started.push(n))), idle.schedule);
    await idle.idle();
    stop();
    await idle.idle();
    expect(started).toEqual([1]);
  });
});

describe("moduleCodeLoads", () => {
  it("loads each lazily made view and settings section once, and skips views already in the first script", async () => {
    const loads: string[] = [];
    const view = (name: string) =>
      lazyView(() => {
        loads.push(name);
        return Promise.resolve({ default: () => null });
      });
    const modules = [
      defineShellModule({ id: "home", sections: ["home"], View: () => null }),
      defineShellModule({
        id: "wallet",
        sections: ["wallet"],
        View: view("wallet page"),
        settingsSections: [{ id: "wallet", View: view("wallet settings") }],
      }),
    ];
    const tasks = moduleCodeLoads(modules);
    expect(tasks).toHaveLength(2);
    await Promise.all([...tasks, ...tasks].map((task) => task()));
    expect(loads.sort()).toEqual(["wallet page", "wallet settings"]);
  });
});
