// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { installRecordingBridge } from "../../tests/recording-bridge";
import { PAGE_REPLACED_ERROR } from "./bridge";
import { listenEvent } from "./events";
import { SqlDatabase } from "./sql";

const loadedInto = Object.getOwnPropertyDescriptor(globalThis, "document")!;

// What a reload does to the window as old code sees it: `globalThis` answers with the new page's document and bridge.
function replacePage() {
  Object.defineProperty(globalThis, "document", { value: document.implementation.createHTMLDocument("next"), configurable: true });
  return installRecordingBridge(() => [1, 0]);
}

describe("the bridge of a page that has been replaced", () => {
  afterEach(() => {
    Object.defineProperty(globalThis, "document", loadedInto);
    globalThis.__KELVARA__ = undefined;
  });

  it("sends none of the old page's calls to the new page's bridge, and says why", async () => {
    const own = installRecordingBridge(() => [1, 0]);
    const db = new SqlDatabase("sqlite:a.db");
    await db.execute("CREATE TABLE t (x)");
    const next = replacePage();
    await expect(db.execute("ALTER TABLE t ADD COLUMN y")).rejects.toThrow(PAGE_REPLACED_ERROR);
    await expect(listenEvent("kelvara:sync-applied", () => {})).rejects.toThrow(PAGE_REPLACED_ERROR);
    expect([own.calls.map((call) => call.args.query), next.calls]).toEqual([["CREATE TABLE t (x)"], []]);
  });
});
