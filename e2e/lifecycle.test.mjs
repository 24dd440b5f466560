// The application's life: closing the window ends every process and keeps the page's
// local storage; restart_app starts a new process with the same arguments first.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { randomUUID } from "node:crypto";
import { describe, test } from "node:test";

import { appProcesses, commandLine, eventually, isRunning, startApp } from "./lib/app.mjs";

function visibleWindowOf(pid) {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--pid", String(pid)], { encoding: "utf8" }).trim();
  } catch {
    return "";
  }
}

describe("the application's life", () => {
  test("closing the window ends every process and keeps local storage", async () => {
    const value = randomUUID();
    const app = await startApp();
    try {
      const processes = app.processes();
      assert.ok(processes.length >= 3, `the app and its web view's processes: ${processes}`);
      await app.script("localStorage.setItem('e2e-kept', arguments[0]);", value);
      // The window closes as when the user closes it (the driver's answer may be lost as
      // the process ends).
      await app.driver.close().catch(() => {});
      await eventually(() => processes.every((pid) => !isRunning(pid)), {
        timeout: 15000,
        message: `every process of the app to end (${processes.filter(isRunning)})`,
      });
    } finally {
      await app.stop();
    }
    const again = await startApp();
    try {
      assert.equal(await again.script("return localStorage.getItem('e2e-kept');"), value);
    } finally {
      await again.stop();
    }
  });

  test("restart_app starts a new process with the same arguments, then the old one ends", async () => {
    const marker = `--e2e-run=${randomUUID()}`;
    const app = await startApp({ args: [marker, "two words"] });
    let successor;
    try {
      const oldArgs = commandLine(app.pid);
      assert.deepEqual(oldArgs.slice(1), ["--automation", marker, "two words"]);
      const value = randomUUID();
      await app.script("localStorage.setItem('e2e-restart', arguments[0]);", value);
      // The page's promise never settles: the process ends instead (the script's own
      // answer may be lost with it).
      await app.script("window.__KELVARA__.invoke('restart_app'); return true;").catch(() => {});
      successor = await eventually(
        () => appProcesses().find((pid) => pid !== app.pid && commandLine(pid)?.includes(marker)),
        { timeout: 15000, message: "the new process" },
      );
      assert.deepEqual(commandLine(successor), oldArgs);
      await eventually(() => !isRunning(app.pid), { timeout: 15000, message: "the old process to end" });
      await eventually(() => visibleWindowOf(successor), { timeout: 15000, message: "the new window" });
      process.kill(successor, "SIGTERM");
      await eventually(() => !isRunning(successor), { message: "the new process to end" });

      const again = await startApp();
      try {
        assert.equal(await again.script("return localStorage.getItem('e2e-restart');"), value);
      } finally {
        await again.stop();
      }
    } finally {
      for (const pid of appProcesses()) if (commandLine(pid)?.includes(marker)) process.kill(pid, "SIGKILL");
      await app.stop();
    }
  });
});
