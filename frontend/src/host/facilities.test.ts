// The updater, opener and dialog calls, against a recording bridge object: their host
// facilities need an update server, a file manager or a person at a picker.
import { describe, expect, it } from "vitest";
import { installRecordingBridge } from "../../tests/recording-bridge";
import { openDialog } from "./dialog";
import { openUrl, revealItemInDir } from "./opener";
import { AppUpdate, checkForUpdate } from "./updater";

const metadata = {
  rid: 7,
  currentVersion: "0.3.7",
  version: "0.3.8",
  date: "2026-03-01T10:00:00Z",
  body: "Notes",
  rawJson: { version: "0.3.8" },
};

describe("updater", () => {
  it("resolves null when the host reports no newer release", async () => {
    const host = installRecordingBridge(() => null);
    await expect(checkForUpdate()).resolves.toBeNull();
    expect(host.calls).toEqual([{ cmd: "plugin:updater|check", args: {} }]);
  });

  it("builds an update from the answer and normalises headers", async () => {
    const host = installRecordingBridge(() => metadata);
    const update = await checkForUpdate({ headers: [["X-Token", "a"], ["x-token", "b"], ["Accept", "json"]] });
    expect(update).toBeInstanceOf(AppUpdate);
    expect(update).toMatchObject({ ...metadata, available: true });
    expect(host.calls[0].args).toEqual({ headers: [["accept", "json"], ["x-token", "a, b"]] });
  });

  it("refuses install before a download without calling the host", async () => {
    const host = installRecordingBridge(() => metadata);
    const update = (await checkForUpdate())!;
    host.calls.length = 0;
    await expect(update.install()).rejects.toThrow("Update.install called before Update.download");
    expect(host.calls).toEqual([]);
  });

  it("downloads, installs with both resource ids and closes what it holds", async () => {
    const host = installRecordingBridge((cmd) => (cmd === "plugin:updater|download" ? 12 : cmd === "plugin:updater|check" ? metadata : null));
    const update = (await checkForUpdate())!;
    await update.download(undefined, { headers: { Authorization: "x" } });
    const download = host.calls[1];
    expect(download.cmd).toBe("plugin:updater|download");
    expect(download.args).toMatchObject({ rid: 7, headers: [["authorization", "x"]] });
    expect(download.args.onEvent).toMatch(/^__CHANNEL__:\d+$/);
    expect(update.downloadedBytes?.rid).toBe(12);

    await update.install();
    expect(host.calls[2]).toEqual({ cmd: "plugin:updater|install", args: { updateRid: 7, bytesRid: 12 } });
    expect(update.downloadedBytes).toBeUndefined();

    await update.download();
    await update.close();
    expect(host.calls.slice(-2)).toEqual([
      { cmd: "plugin:resources|close", args: { rid: 12 } },
      { cmd: "plugin:resources|close", args: { rid: 7 } },
    ]);
  });

  it("passes download progress through the channel in order", async () => {
    let channelId = 0;
    const host = installRecordingBridge((cmd, args) => {
      if (cmd === "plugin:updater|check") return metadata;
      channelId = Number(String(args.onEvent).split(":")[1]);
      return null;
    });
    const update = (await checkForUpdate())!;
    const seen: string[] = [];
    await update.downloadAndInstall((event) => seen.push(event.event));
    host.bridge.runCallback(channelId, { index: 1, message: { event: "Progress", data: { chunkLength: 5 } } });
    host.bridge.runCallback(channelId, { index: 0, message: { event: "Started", data: {} } });
    host.bridge.runCallback(channelId, { index: 2, message: { event: "Finished" } });
    expect(seen).toEqual(["Started", "Progress", "Finished"]);
    expect(host.calls[1].cmd).toBe("plugin:updater|download_and_install");
  });
});

describe("opener and dialog", () => {
  it.each([
    { given: "/home/a/file.txt", paths: ["/home/a/file.txt"] },
    { given: ["/a", "/b"], paths: ["/a", "/b"] },
  ])("reveals $given as a list", async ({ given, paths }) => {
    const host = installRecordingBridge();
    await revealItemInDir(given);
    expect(host.calls).toEqual([{ cmd: "plugin:opener|reveal_item_in_dir", args: { paths } }]);
  });

  it("opens an address with the default handler", async () => {
    const host = installRecordingBridge();
    await openUrl("https://example.org/a?b=1");
    expect(host.calls).toEqual([{ cmd: "plugin:opener|open_url", args: { url: "https://example.org/a?b=1" } }]);
  });

  it("freezes the picker options and answers the host's choice", async () => {
    const host = installRecordingBridge(() => "/home/a/Documents");
    const options = { directory: true, multiple: false, defaultPath: "/home/a" };
    await expect(openDialog(options)).resolves.toBe("/home/a/Documents");
    expect(Object.isFrozen(options)).toBe(true);
    expect(host.calls).toEqual([{ cmd: "plugin:dialog|open", args: { options } }]);
  });

  it("passes a host refusal through unchanged", async () => {
    installRecordingBridge(() => Promise.reject("opener.open_url not allowed"));
    await expect(openUrl("file:///etc/passwd")).rejects.toBe("opener.open_url not allowed");
  });
});
