// @vitest-environment jsdom
// The shell's account timers against the reference service through the real host: the
// signed-in account at start, the token renewed on the 720-second tick, and the 5-second
// probe that, once the service answers again, reloads the account and every module.
import { createElement } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { startService, type RunningService } from "../../../fakes/service/server";
import { serviceClient, type ServiceClient } from "../../../fakes/service/testClient";
import { interact, render, type Rendered } from "../../src/testing/render";
import { startHarness, type Harness } from "../harness";

let service: RunningService;
let host: Harness;
let client: ServiceClient;
let view: Rendered | undefined;

beforeAll(async () => {
  [service, host] = await Promise.all([startService(), startHarness({ privateSession: true, machineId: "feedfacefeedfacefeedfacefeedface" })]);
  client = serviceClient(service.origin);
  vi.doMock("../../src/build-settings", () => ({ APP_VERSION: "0.3.7", SERVICE_BASE_URL: service.origin, FONT_HOST: "", GOOGLE_CLIENT_ID: "", GOOGLE_CLIENT_SECRET: "", PRIVACY_URL: "" }));
});
afterAll(async () => {
  await Promise.all([host.stop(), service.close()]);
  vi.doUnmock("../../src/build-settings");
});
afterEach(async () => {
  await view?.unmount();
  view = undefined;
  vi.useRealTimers();
});

const shown = () => document.querySelector("#account-probe")?.textContent ?? "";
const until = (check: () => unknown) => vi.waitFor(() => expect(check(), `shown: ${shown()}, loads`).toBeTruthy(), { timeout: 15_000, interval: 20 });

describe("shell account", () => {
  it("keeps the signed-in account fresh and reloads every module once the service answers again", async () => {
    const [{ buildModuleRegistry }, { AppShell }, { useShell }, api, age, requests] = await Promise.all([
      import("../../src/shell/moduleRegistry"),
      import("../../src/app/AppShell"),
      import("../../src/shell/ShellContext"),
      import("../../src/account/accountApi"),
      import("../../src/account/agePolicy"),
      import("../../src/account/serverRequest"),
    ]);
    age.installAgePolicy();
    await client.hook("POST", "/settings", { accessTokenTtlSeconds: 100 });
    const registered = await api.register("ada@example.test", "Segreta#2026", undefined, { band: "adult", source: "self_declared" });

    let loads = 0;
    function Probe() {
      const shell = useShell();
      return createElement("p", { id: "account-probe" }, `${shell.account?.email ?? "none"}|${shell.serverUnreachable ? "offline" : "online"}|${shell.account?.accessToken ?? ""}`);
    }
    const registry = buildModuleRegistry([
      { id: "probe", sections: ["home"], View: Probe, loaders: [{ name: "reloadProbe", order: 2, load: async () => void loads++ }] },
    ]);
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
    view = await render(createElement(AppShell, { registry }));
    await until(() => shown().startsWith("ada@example.test|online|"));
    // Tokens live 100 s here, so every renewal of the shell sends a refresh.
    const tokenShown = () => shown().split("|")[2];
    expect(tokenShown()).not.toBe(registered.accessToken);
    expect(tokenShown()).toBe(JSON.parse(localStorage.getItem("kelvara.authState")!).accessToken);
    const before = loads;
    await client.hook("POST", "/faults", { path: "/api/v1/", drop: true });
    await interact(async () => void (await requests.serverRequest("GET", "/me").catch(() => null)));
    await until(() => shown().includes("|offline|"));
    await interact(async () => void (await vi.advanceTimersByTimeAsync(5_000)));
    expect(shown()).toContain("|offline|");
    await client.hook("DELETE", "/faults");
    await interact(async () => void (await vi.advanceTimersByTimeAsync(5_000)));
    await until(() => shown().includes("|online|") && loads === before + 1);
    const reconnected = tokenShown();
    await interact(async () => void (await vi.advanceTimersByTimeAsync(720_000)));
    await until(() => tokenShown() !== reconnected);
    expect(loads).toBe(before + 1);
    await client.hook("POST", "/settings", { accessTokenTtlSeconds: 900 });
  });
});
