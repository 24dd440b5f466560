// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { interact, render, type Rendered } from "../testing/render";
import { useAccountSession } from "./useAccountSession";

const handlers = vi.hoisted(() => ({ unreachable: () => {}, reachable: () => {} }));
vi.mock("../account/serverRequest", () => ({
  setServerReachabilityHandlers: (unreachable: () => void, reachable: () => void) => Object.assign(handlers, { unreachable, reachable }),
  serverRequest: () => Promise.reject(new Error("offline")),
}));

let reconnects = 0;
function Session() {
  const { serverUnreachable } = useAccountSession(() => (reconnects += 1));
  return <output>{serverUnreachable ? "offline" : "online"}</output>;
}

let view: Rendered | undefined;
afterEach(async () => {
  await view?.unmount();
  reconnects = 0;
});

describe("the service coming back", () => {
  it("reloads everything once, whichever request's answer clears the unreachable flag", async () => {
    view = await render(<Session />);
    await interact(() => handlers.reachable());
    expect(reconnects).toBe(0);
    await interact(() => handlers.unreachable());
    expect(view.container.textContent).toBe("offline");
    // The approval poll answers before the 5-second probe does.
    await interact(() => handlers.reachable());
    await interact(() => handlers.reachable());
    expect([view.container.textContent, reconnects]).toEqual(["online", 1]);
    await interact(() => handlers.unreachable());
    await interact(() => handlers.reachable());
    expect(reconnects).toBe(2);
  });
});
