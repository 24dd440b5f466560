import { beforeEach, describe, expect, it } from "vitest";
import { installRecordingBridge, type RecordingBridge } from "../../tests/recording-bridge";
import { IpcChannel } from "./ipc-channel";

describe("IpcChannel", () => {
  let host: RecordingBridge;
  beforeEach(() => {
    host = installRecordingBridge();
  });

  const cases: { name: string; packets: object[]; delivered: string[]; open: boolean }[] = [
    {
      name: "messages 1, 0, 2 arrive as 0, 1, 2",
      packets: [{ index: 1, message: "b" }, { index: 0, message: "a" }, { index: 2, message: "c" }],
      delivered: ["a", "b", "c"],
      open: true,
    },
    {
      name: "an early end marker closes only after the last message",
      packets: [{ index: 0, message: "a" }, { index: 2, end: true }, { index: 1, message: "b" }],
      delivered: ["a", "b"],
      open: false,
    },
    {
      name: "an end marker before a missing message keeps the channel open",
      packets: [{ index: 1, message: "b" }, { index: 2, end: true }],
      delivered: [],
      open: true,
    },
    {
      name: "an end marker at the next index closes at once",
      packets: [{ index: 0, message: "a" }, { index: 1, end: true }],
      delivered: ["a"],
      open: false,
    },
  ];

  it.each(cases)("$name", ({ packets, delivered, open }) => {
    const received: string[] = [];
    const channel = new IpcChannel<string>((message) => received.push(message));
    for (const packet of packets) host.bridge.runCallback(channel.id, packet);
    expect(received).toEqual(delivered);
    expect(host.callbacks.has(channel.id)).toBe(open);
  });

  it("serialises to its channel marker, also inside command arguments", async () => {
    const channel = new IpcChannel();
    expect(JSON.stringify({ onEvent: channel })).toBe(`{"onEvent":"__CHANNEL__:${channel.id}"}`);
    // eslint-disable-next-line @typescript-eslint/restrict-template-expressions -- the channel's own string form is under test
    expect(`${channel}`).toBe(`__CHANNEL__:${channel.id}`);
  });
});
