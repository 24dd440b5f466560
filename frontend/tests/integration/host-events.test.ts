// Events and resources through the real host.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { listenEvent, ResourceHandle, type HostEvent } from "../../src/host";
import { invokeCommand } from "../../src/host/invoke";
import { startHarness, type Harness } from "../harness";

let host: Harness;
beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());

// The host writes an event's callbacks before the answer of the call that emitted it,
// so once `emit` has answered every delivery has happened.
describe("host events", () => {
  it("delivers an emitted event to a listener until it unsubscribes", async () => {
    const received: HostEvent<{ n: number }>[] = [];
    const unlisten = await listenEvent<{ n: number }>("file-scan-progress", (event) => received.push(event));
    const listen = host.calls.at(-1)!;
    expect(listen.cmd).toBe("plugin:event|listen");
    expect(listen.args).toMatchObject({ event: "file-scan-progress", target: { kind: "Any" } });

    await invokeCommand("plugin:event|emit", { event: "file-scan-progress", payload: { n: 1 } });
    expect(received.map((e) => e.payload)).toEqual([{ n: 1 }]);
    expect(received[0].event).toBe("file-scan-progress");

    await unlisten();
    expect(host.calls.at(-1)).toMatchObject({ cmd: "plugin:event|unlisten", args: { event: "file-scan-progress" } });
    await invokeCommand("plugin:event|emit", { event: "file-scan-progress", payload: { n: 2 } });
    expect(received).toHaveLength(1);
  });

  it("passes the host's refusal of a bad event name through unchanged", async () => {
    await expect(listenEvent("bad name!", () => {})).rejects.toBe(
      "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.",
    );
  });

  it("closing an unknown resource rejects with the host's text", async () => {
    await expect(new ResourceHandle(999).close()).rejects.toMatch(/999/);
  });
});
