// @vitest-environment jsdom
// Sync in the shell through the real host and the reference service: the footer leads to the
// activation, the key tab makes the first device's key and runs the first sync, the modules and
// devices tabs act on the service, another device's request opens the approval prompt on the
// 5-second poll, and removing this device from its own list signs sync out here.
import { createElement } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { startService, type RunningService } from "../../../fakes/service/server";
import { serviceClient, type ServiceClient } from "../../../fakes/service/testClient";
import { click, interact, render, typeInto, type Rendered } from "../../src/testing/render";
import { startHarness, type Harness } from "../harness";
import { EMAIL, PASSWORD } from "../syncWorld";

let service: RunningService;
let host: Harness;
let client: ServiceClient;
let view: Rendered | undefined;

beforeAll(async () => {
  [service, host] = await Promise.all([startService(), startHarness({ privateSession: true, machineId: "0123456789abcdef0123456789abcdef" })]);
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

const $ = <T extends Element = HTMLElement>(selector: string) => document.querySelector<T>(selector);
const footer = () => $("[data-sync-status]")?.getAttribute("data-sync-status") ?? $(".sync-footer")?.className ?? "none";
const until = (check: () => unknown, what = "") =>
  vi.waitFor(() => expect(check(), `${what} footer: ${footer()}; dialog: ${$(".sync-dialog")?.textContent ?? "none"}`).toBeTruthy(), { timeout: 40_000, interval: 25 });
const button = (text: string) => [...document.querySelectorAll("button")].find((candidate) => candidate.textContent?.trim() === text) ?? null;

async function shellWithSync() {
  const [{ buildModuleRegistry }, { AppShell }, syncModule, api, age, language] = await Promise.all([
    import("../../src/shell/moduleRegistry"),
    import("../../src/app/AppShell"),
    import("../../src/account/sync/shellModule"),
    import("../../src/account/accountApi"),
    import("../../src/account/agePolicy"),
    import("../../src/shell/i18n/language"),
  ]);
  age.installAgePolicy();
  language.saveAppLanguage("en");
  const registry = buildModuleRegistry([syncModule.default, { id: "home", sections: ["home"], View: () => null }]);
  return { registry, AppShell, api };
}

describe("sync in the shell", () => {
  it("activates the first device from the footer, makes the key, syncs, and signs sync out when this device is removed", { timeout: 180_000 }, async () => {
    const { registry, AppShell, api } = await shellWithSync();
    const registered = await api.register(EMAIL, PASSWORD, "Ada", { band: "adult", source: "self_declared" });
    view = await render(createElement(AppShell, { registry }));
    await until(() => footer() === "disabled", "sync off while not activated;");

    await click($("[data-sync-status]"));
    await until(() => button("Continue"), "the account has per-device keys;");
    await click(button("Continue"));
    // The key tab starts by itself: the account's first device makes the key, then syncs.
    await until(() => $("[data-key-state='keyed']") && footer() === "ok", "keyed;");
    expect(localStorage.getItem("kelvara.sync.deviceActivated")).toBe("true");
    const stored = await client.hook<{ accounts: Record<string, { sync: { keyId: string | null } }> }>("GET", "/state");
    expect(stored.accounts[registered.userId].sync.keyId).toMatch(/^[0-9a-f]{32}$/);

    await click(button("Create recovery code"));
    await until(() => $("[data-recovery-code]"), "a recovery code;");
    expect($("[data-recovery-code]")!.textContent).toMatch(/^([0-9A-HJKMNP-TV-Z]{4}-){5}[0-9A-HJKMNP-TV-Z]{4}$/);
    await click(button("I saved the code"));
    await until(() => $("[data-key-state='keyed']") && !$("[data-recovery-code]"));

    await click($("[data-tab='modules']"));
    await click($("input[data-module='kanban']"));
    expect(JSON.parse(localStorage.getItem("kelvara.sync.modulePrefs")!)).toMatchObject({ kanban: true, wallet: false });
    expect(JSON.parse(localStorage.getItem("kelvara.sync.modulesNeedingBootstrap") ?? "[]")).toContain("kanban");
    await until(() => footer() === "pending", "a switched-on module asks for a sync;");
    await click(button("Sync now"));
    await until(() => $(".sync-footer__text")?.textContent === "Synced just now", "synced;");

    await click($("[data-tab='devices']"));
    await until(() => $(".sync-badge"), "this device marked in the list;");
    await click(button("Remove"));
    await click(button("Yes, remove"));
    await until(() => $(".sync-notice")?.textContent?.includes("removed from the account"), "removed here;");
    expect(localStorage.getItem("kelvara.sync.deviceActivated")).toBeNull();
    expect(localStorage.getItem("kelvara.sync.accountId")).toBeNull();
    await until(() => footer() === "disabled");
  });

  it("looks for another device's request only while sync runs here, opens the prompt on the poll, and turns it down", { timeout: 120_000 }, async () => {
    await client.hook("POST", "/reset");
    const { registry, AppShell, api } = await shellWithSync();
    await api.register(EMAIL, PASSWORD, "Ada", { band: "adult", source: "self_declared" });
    const other = await client.call<{ accessToken: string }>("POST", "/auth/login", {
      email: EMAIL,
      password: PASSWORD,
      deviceId: "b0b0b0b0-0000-4000-8000-000000000000",
      deviceName: "Laptop di Ada",
      platform: "linux",
    });
    expect(other.status).toBe(200);
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
    const asksBefore = host.calls.length;
    view = await render(createElement(AppShell, { registry }));
    await until(() => footer() === "disabled");
    expect($(".approval-device")).toBeNull();

    const created = await client.call<{ approvalId: string }>("POST", "/sync/approvals", undefined, other.body.accessToken);
    expect(created.body, JSON.stringify(created)).toHaveProperty("approvalId");
    const pendingAsks = () => host.calls.slice(asksBefore).filter((call) => (call.args.input as { endpoint?: string } | undefined)?.endpoint === "/sync/approvals/pending").length;
    await interact(async () => void (await vi.advanceTimersByTimeAsync(15_000)));
    expect($(".approval-device")).toBeNull();
    expect(pendingAsks()).toBe(0);

    // Sync turned on here: the poll asks at once and then every 5 seconds.
    const [sync, session] = await Promise.all([import("../../src/account/sync"), import("../../src/account/session")]);
    await interact(async () => sync.activateSyncForAccount((await session.getValidAccessToken())!));
    await until(() => $(".approval-device")?.textContent?.includes("Laptop di Ada"), "the prompt after one poll;");
    expect(pendingAsks()).toBe(1);

    await click(button("No, it's not me"));
    await until(() => !$(".approval-device"));
    const state = await client.hook<{ approvals: Record<string, { status: string }> }>("GET", "/state");
    expect(state.approvals[created.body.approvalId].status).toBe("DENIED");
    await interact(() => sync.syncSignOut({ forgetKey: true }));
  });

  it("activates a password account with its two-factor code and keeps the password for the key's move", { timeout: 120_000 }, async () => {
    await client.hook("POST", "/reset");
    const { registry, AppShell, api } = await shellWithSync();
    const registered = await api.register(EMAIL, PASSWORD, "Ada", { band: "adult", source: "self_declared" });
    await client.hook("POST", "/account/sync", { email: EMAIL, protocolVersion: 1 });
    // A device that has never seen per-device keys (the first test's account had them).
    localStorage.removeItem("kelvara.sync.protocolFloor");
    const setup = await client.call("POST", "/auth/totp/setup", { password: PASSWORD }, registered.accessToken);
    expect(setup.status).toBe(200);
    const totp = () => client.hook<{ code: string }>("GET", `/totp?email=${encodeURIComponent(EMAIL)}`).then((answer) => answer.code);
    expect((await client.call("POST", "/auth/totp/verify", { token: await totp() }, registered.accessToken)).status).toBe(200);
    view = await render(createElement(AppShell, { registry }));
    await until(() => footer() === "disabled");

    await click($("[data-sync-status]"));
    await until(() => $(".sync-activation input[name='password']"), "the password step;");
    await typeInto($(".sync-activation input[name='password']"), "sbagliata-2026");
    await click(button("Turn on sync"));
    await until(() => $(".sync-activation [role='alert']")?.textContent === "The password is not correct.", "a wrong password refused;");
    await typeInto($(".sync-activation input[name='password']"), PASSWORD);
    await click(button("Turn on sync"));
    await until(() => $(".sync-activation input[name='totp']"), "the code step;");
    await typeInto($(".sync-activation input[name='totp']"), "000000");
    await click(button("Verify and turn on"));
    await until(() => $(".sync-activation [role='alert']")?.textContent === "The code is wrong or has expired. Try again.", "a wrong code refused;");
    expect(localStorage.getItem("kelvara.sync.deviceActivated")).toBeNull();
    // A code is taken once: the next one is a time step later.
    await client.hook("POST", "/clock", { offsetSeconds: 60 });
    await typeInto($(".sync-activation input[name='totp']"), await totp());
    await click(button("Verify and turn on"));
    await until(() => !$(".sync-activation") && localStorage.getItem("kelvara.sync.deviceActivated") === "true", "activated;");
    await vi.waitFor(async () => expect(await host.bridge.invoke("keychain_get", { key: "sync-password" })).toBe(PASSWORD), { timeout: 15_000 });
    await until(() => footer() === "ok" || footer() === "pending", "sync on;");
    await client.hook("POST", "/clock", { offsetSeconds: 0 });
  });
});
