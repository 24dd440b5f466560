// @vitest-environment jsdom
// The sign-in dialog, the account card and the e-mail banner against the reference service
// through the real host: what a person types, sees and gets.
import { createElement, type ReactElement } from "react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startService, type RunningService } from "../../../fakes/service/server";
import { serviceClient, type ServiceClient } from "../../../fakes/service/testClient";
import { click, interact, render, type Rendered } from "../../src/testing/render";
import { startHarness, type Harness } from "../harness";

const PASSWORD = "Segreta#2026";
const adult = { band: "adult", source: "self_declared" };

let service: RunningService;
let host: Harness;
let client: ServiceClient;
let view: Rendered | undefined;
let modules: {
  LoginDialog: typeof import("../../src/account/signIn/LoginDialog").LoginDialog;
  AccountSettingsPanel: typeof import("../../src/account/panel/AccountSettingsPanel").AccountSettingsPanel;
  EmailVerificationBanner: typeof import("../../src/account/panel/EmailVerificationBanner").EmailVerificationBanner;
  LanguageProvider: typeof import("../../src/shell/i18n/LanguageProvider").LanguageProvider;
  api: typeof import("../../src/account/accountApi");
  age: typeof import("../../src/account/agePolicy");
};

beforeAll(async () => {
  [service, host] = await Promise.all([startService(), startHarness({ privateSession: true, machineId: "abcdefabcdefabcdefabcdefabcdef01" })]);
  client = serviceClient(service.origin);
  vi.doMock("../../src/build-settings", () => ({ APP_VERSION: "0.3.7", SERVICE_BASE_URL: service.origin, GOOGLE_CLIENT_ID: "", GOOGLE_CLIENT_SECRET: "", PRIVACY_URL: "" }));
  modules = {
    LoginDialog: (await import("../../src/account/signIn/LoginDialog")).LoginDialog,
    AccountSettingsPanel: (await import("../../src/account/panel/AccountSettingsPanel")).AccountSettingsPanel,
    EmailVerificationBanner: (await import("../../src/account/panel/EmailVerificationBanner")).EmailVerificationBanner,
    LanguageProvider: (await import("../../src/shell/i18n/LanguageProvider")).LanguageProvider,
    api: await import("../../src/account/accountApi"),
    age: await import("../../src/account/agePolicy"),
  };
  modules.age.installAgePolicy();
});
afterAll(async () => {
  await Promise.all([host.stop(), service.close()]);
  vi.doUnmock("../../src/build-settings");
});
beforeEach(async () => {
  await client.hook("POST", "/reset");
  await modules.api.logout();
  localStorage.clear();
});
afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

const $ = <T extends Element = HTMLElement>(css: string) => document.querySelector<T>(css);
const all = <T extends Element = HTMLElement>(css: string) => [...document.querySelectorAll<T>(css)];
const button = (text: string) => {
  const found = all<HTMLButtonElement>("button").find((element) => element.textContent?.trim() === text);
  if (!found) throw new Error(`no button "${text}"`);
  return found;
};
const until = (check: () => unknown) => vi.waitFor(() => expect(check()).toBeTruthy(), { timeout: 15_000, interval: 20 });
const alertText = () => $('[role="alert"]')?.textContent ?? "";

function typeInto(css: string, value: string) {
  const input = $<HTMLInputElement>(css)!;
  return interact(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function choose(css: string, value: string) {
  const select = $<HTMLSelectElement>(css)!;
  return interact(() => {
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value")!.set!.call(select, value);
    select.dispatchEvent(new Event("change", { bubbles: true }));
  });
}

const inItalian = (node: ReactElement) => createElement(modules.LanguageProvider, { language: "it", children: node });

function openDialog() {
  const success = vi.fn();
  const dismiss = vi.fn();
  return render(inItalian(createElement(modules.LoginDialog, { onSuccess: success, onDismiss: dismiss }))).then((rendered) => {
    view = rendered;
    return { success, dismiss };
  });
}

describe("sign-in dialog", () => {
  it("registers only with a valid band and password rules, then hands over the session", async () => {
    const { success } = await openDialog();
    await click(button("Crea Account"));
    expect(button("Registrati con Google").disabled).toBe(true);
    expect($<HTMLButtonElement>(".account-submit")!.disabled).toBe(true);
    await choose("#account-age-band", "adult");
    await typeInto('input[name="email"]', " ada@example.test ");
    await typeInto('input[name="password"]', "Segreta2026");
    expect(all(".account-rules li").map((item) => item.getAttribute("data-met"))).toEqual(["true", "true", "true", "false"]);
    await typeInto('input[name="confirmation"]', "Segreta2026");
    await click($(".account-submit"));
    expect(alertText()).toBe("La password non soddisfa i requisiti richiesti.");
    await typeInto('input[name="password"]', PASSWORD);
    await click($(".account-submit"));
    expect(alertText()).toBe("Le password non coincidono.");
    await typeInto('input[name="confirmation"]', PASSWORD);
    await click($(".account-submit"));
    await until(() => success.mock.calls.length === 1);
    const [userId, email, token, password, options] = success.mock.calls[0] as [string, string, string, string, { syncMfaVerified: boolean }];
    expect([email, password, options.syncMfaVerified]).toEqual(["ada@example.test", PASSWORD, false]);
    expect((await client.call("GET", "/me", undefined, token)).body).toMatchObject({ id: userId, agePolicy: { band: "adult" } });
  });

  it("tells a taken address, and an under-16 choice stays offline", async () => {
    await client.call("POST", "/auth/register", { email: "ada@example.test", password: PASSWORD, ageDeclaration: adult, deviceId: "x" });
    const { dismiss } = await openDialog();
    await click(button("Crea Account"));
    await choose("#account-age-band", "adult");
    for (const [css, value] of [['input[name="email"]', "ada@example.test"], ['input[name="password"]', PASSWORD], ['input[name="confirmation"]', PASSWORD]])
      await typeInto(css, value);
    await click($(".account-submit"));
    await until(() => alertText() === "Email già registrata. Prova ad accedere.");
    await choose("#account-age-band", "under16");
    expect($<HTMLButtonElement>(".account-submit")!.disabled).toBe(true);
    await click(button("Continua offline"));
    expect(dismiss).toHaveBeenCalled();
    expect(modules.age.loadAgePolicy()).toMatchObject({ band: "under16", source: "self_declared" });
  });

  it("asks for the authenticator code as a second step and reports a wrong one", async () => {
    const registered = await client.call<{ accessToken: string }>("POST", "/auth/register", { email: "ada@example.test", password: PASSWORD, ageDeclaration: adult, deviceId: "x" });
    await client.call("POST", "/auth/totp/setup", { password: PASSWORD }, registered.body.accessToken);
    const code = async () => (await client.hook<{ code: string }>("GET", "/totp?email=ada@example.test")).code;
    await client.call("POST", "/auth/totp/verify", { token: await code() }, registered.body.accessToken);
    await client.hook("POST", "/clock", { advanceSeconds: 30 });

    const { success } = await openDialog();
    await click($(".account-submit"));
    expect(alertText()).toBe("Inserisci email e password.");
    await typeInto('input[name="email"]', "ada@example.test");
    await typeInto('input[name="password"]', PASSWORD);
    await click($(".account-submit"));
    await until(() => $(".account-step")?.textContent === "Passaggio 2 di 2");
    expect($("#account-dialog-title")!.textContent).toBe("Verifica identità.");
    await typeInto('input[name="totp"]', "12a34");
    expect($<HTMLInputElement>('input[name="totp"]')!.value).toBe("1234");
    await typeInto('input[name="totp"]', "000000");
    await click(button("Verifica e accedi"));
    await until(() => alertText() === "Codice non valido o scaduto. Riprova.");
    await typeInto('input[name="totp"]', await code());
    await click(button("Verifica e accedi"));
    await until(() => success.mock.calls.length === 1);
    expect(success.mock.calls[0][4]).toEqual({ syncMfaVerified: true });
  });

  it("confirms a reset request alike whether or not the address exists", async () => {
    await openDialog();
    await click(button("Hai dimenticato la password?"));
    expect(button("Invia link di reset").disabled).toBe(true);
    await typeInto('input[name="resetEmail"]', "nobody@example.test");
    await click(button("Invia link di reset"));
    await until(() => $('[role="status"]')?.textContent === "Se l'email è registrata, riceverai un link a breve.");
  });

  it("shows the sign-in error of the service's code", async () => {
    await client.hook("POST", "/faults", { path: "/api/v1/auth/login", status: 429, error: "TOO_MANY_REQUESTS", times: 1 });
    await openDialog();
    await typeInto('input[name="email"]', "ada@example.test");
    await typeInto('input[name="password"]', PASSWORD);
    await click($(".account-submit"));
    await until(() => alertText() === "Troppi tentativi ravvicinati. Attendi qualche minuto e riprova.");
  });
});

describe("account card and e-mail banner", () => {
  async function signedIn() {
    const answer = await modules.api.register("ada@example.test", PASSWORD, undefined, { band: "adult", source: "self_declared" });
    return answer.accessToken;
  }

  it("shows the account, changes the band, and signs out when this device is removed", async () => {
    const accessToken = await signedIn();
    const onLogout = vi.fn(async () => modules.api.logout());
    view = await render(
      inItalian(createElement(modules.AccountSettingsPanel, { isLoggedIn: true, email: "ada@example.test", accessToken, onLogout, onOpenAccountModal: () => {} })),
    );
    await until(() => $(".account-card__devices")?.textContent === "Dispositivi collegati: 1");
    expect($<HTMLSelectElement>("#account-panel-age-band")!.value).toBe("adult");
    await choose("#account-panel-age-band", "16to17");
    await until(() => modules.age.loadAgePolicy()?.band === "16to17");
    expect((await client.call("GET", "/me", undefined, accessToken)).body).toMatchObject({ agePolicy: { band: "16to17" } });
    await click(button("Rimuovi"));
    await until(() => onLogout.mock.calls.length === 1);
  });

  it("lists the devices with the token the card was given after that token has expired", async () => {
    const kept = await signedIn();
    // Twenty minutes on, for the page and the service alike.
    await client.hook("POST", "/clock", { advanceSeconds: 1200 });
    vi.useFakeTimers({ toFake: ["Date"], now: Date.now() + 1_200_000 });
    try {
      view = await render(
        inItalian(createElement(modules.AccountSettingsPanel, { isLoggedIn: true, email: "ada@example.test", accessToken: kept, onLogout: () => {}, onOpenAccountModal: () => {} })),
      );
      await until(() => $(".account-card__devices")?.textContent === "Dispositivi collegati: 1");
      expect(alertText()).toBe("");
    } finally {
      vi.useRealTimers();
    }
  });

  it("changes the password, refusing a wrong current one", async () => {
    const accessToken = await signedIn();
    view = await render(
      inItalian(createElement(modules.AccountSettingsPanel, { isLoggedIn: true, email: "ada@example.test", accessToken, onLogout: () => {}, onOpenAccountModal: () => {} })),
    );
    await click(button("Cambia password"));
    await typeInto('input[name="currentPassword"]', "Sbagliata#1");
    await typeInto('input[name="newPassword"]', "Nuova#Chiave9");
    await typeInto('input[name="newPasswordConfirmation"]', "Nuova#Chiave9");
    await click(button("Aggiorna password"));
    await until(() => alertText() === "Password attuale non corretta.");
    await typeInto('input[name="currentPassword"]', PASSWORD);
    await click(button("Aggiorna password"));
    await until(() => $('[role="status"]')?.textContent === "✓ Password aggiornata.");
    expect((await client.call("POST", "/auth/login", { email: "ada@example.test", password: "Nuova#Chiave9", deviceId: "x" })).status).toBe(200);
  });

  it("asks to verify the address until the mailed link is opened", async () => {
    await signedIn();
    const userId = JSON.parse(localStorage.getItem("kelvara.authState")!).userId as string;
    view = await render(inItalian(createElement(modules.EmailVerificationBanner, { userId })));
    await until(() => $(".account-banner"));
    expect($(".account-banner__email")!.textContent).toBe("ada@example.test");
    await click(button("Invia email di verifica"));
    await until(() => button("Invia di nuovo"));
    const { messages } = await client.hook<{ messages: { link: string; locale: string }[] }>("GET", "/outbox");
    expect(messages[0].locale).toBe("it");
    await fetch(messages[0].link);
    await interact(() => void window.dispatchEvent(new Event("focus")));
    await until(() => !$(".account-banner"));
  });

  it("sends nothing while the page is hidden", async () => {
    await signedIn();
    const userId = JSON.parse(localStorage.getItem("kelvara.authState")!).userId as string;
    const visibility = vi.spyOn(document, "visibilityState", "get").mockReturnValue("hidden");
    const before = host.calls.filter((call) => call.cmd === "post_sync_request").length;
    view = await render(inItalian(createElement(modules.EmailVerificationBanner, { userId })));
    await interact(() => void window.dispatchEvent(new Event("focus")));
    await new Promise((resolve) => setTimeout(resolve, 200));
    expect(host.calls.filter((call) => call.cmd === "post_sync_request").length).toBe(before);
    visibility.mockRestore();
  });
});
