// The update flow's host calls against the real host and a loopback HTTPS update server
// with a throw-away key pair.
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { checkForUpdate, type DownloadEvent } from "../../src/host/updater";
import { startUpdateServer, type UpdateServer } from "../../../fakes/update-server";
import { startHarness, type Harness } from "../harness";

const RUNNING_VERSION = "0.3.7";
const OLD_BUILD = Buffer.from("old build");

let server: UpdateServer;
let host: Harness;
let folder: string;
let target: string;

beforeAll(async () => {
  server = await startUpdateServer();
});
afterAll(() => server.close());

beforeEach(async () => {
  folder = mkdtempSync(join(tmpdir(), "kelvara-update-target-"));
  target = join(folder, "kelvara");
  writeFileSync(target, OLD_BUILD, { mode: 0o755 });
  host = await startHarness({ args: server.harnessArgs(target) });
});
afterEach(async () => {
  await host.stop();
  rmSync(folder, { recursive: true, force: true });
});

describe("updater through the host", () => {
  it.each(["0.3.7", "0.3.6", "0.3.7-rc.1"])("resolves null when the server offers %s", async (version) => {
    server.publish({ version, bytes: Buffer.from("new build") });
    await expect(checkForUpdate()).resolves.toBeNull();
  });

  it("downloads and installs a newer release with progress in order", async () => {
    const bytes = Buffer.alloc(200_000, 7);
    server.publish({ version: "0.4.0", bytes, notes: "Novità" });
    const update = await checkForUpdate();
    expect(update).toMatchObject({ available: true, currentVersion: RUNNING_VERSION, version: "0.4.0", body: "Novità" });

    const events: DownloadEvent[] = [];
    await update!.downloadAndInstall((event) => events.push(event));
    expect(events[0]).toEqual({ event: "Started", data: { contentLength: bytes.length } });
    expect(events.at(-1)).toEqual({ event: "Finished" });
    const progress = events.slice(1, -1);
    expect(progress.every((e) => e.event === "Progress")).toBe(true);
    expect(progress.reduce((sum, e) => sum + (e.event === "Progress" ? e.data.chunkLength : 0), 0)).toBe(bytes.length);
    expect(readFileSync(target).equals(bytes)).toBe(true);
    expect(statSync(target).mode & 0o777).toBe(0o755);
  });

  it("refuses a tampered release and leaves the executable alone", async () => {
    const bytes = Buffer.alloc(50_000, 1);
    server.publish({ version: "0.4.0", bytes, signedBytes: Buffer.alloc(50_000, 2) });
    const update = await checkForUpdate();
    await expect(update!.downloadAndInstall()).rejects.toBe("the update signature does not match the downloaded file");
    expect(readFileSync(target).equals(OLD_BUILD)).toBe(true);
  });
});
