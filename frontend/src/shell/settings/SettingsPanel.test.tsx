// @vitest-environment jsdom
import { lazy } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { click, interact, render, type Rendered } from "../../testing/render";
import { AppShell } from "../../app/AppShell";
import { HEADER_ORDER_KEY, HEADER_VISIBILITY_KEY } from "../headerPreferences";
import { isTopmostModal } from "../ModalPortal";
import { buildModuleRegistry } from "../moduleRegistry";
import { defineShellModule, type ShellDialogProps } from "../moduleTypes";
import { createUpdateController, type FoundUpdate } from "../updates/updateController";
import { SHELL_SETTINGS_SECTIONS } from "../../app/settings/shellSettingsSections";

const Page = ({ section }: { section: string }) => <p id="shown">{section}</p>;
const walletClosed = vi.fn();

const syncDialog = (name: string) =>
  function SyncDialog({ onClose }: ShellDialogProps) {
    return (
      <div id="sync-dialog" data-dialog={name}>
        <button id="close-sync" onClick={onClose} />
      </div>
    );
  };

function registry(options: { syncDialogs?: boolean } = {}) {
  return buildModuleRegistry(
    [
      defineShellModule({ id: "home", sections: ["home"], headerEntry: "home", View: Page }),
      defineShellModule({
        id: "wallet",
        sections: ["wallet"],
        headerEntry: "wallet",
        View: Page,
        settingsSections: [{ id: "wallet", View: () => <p id="wallet-settings">wallet</p>, onPanelClose: walletClosed }],
      }),
      defineShellModule({
        id: "boards",
        sections: ["board"],
        headerEntry: "board",
        View: Page,
        dialogs: options.syncDialogs
          ? [
              { id: "syncActivation", View: lazy(async () => ({ default: syncDialog("syncActivation") })) },
              { id: "syncSettings", View: syncDialog("syncSettings") },
            ]
          : [],
      }),
    ],
    [],
    SHELL_SETTINGS_SECTIONS,
  );
}

function quietUpdates(server: FoundUpdate | null = null) {
  return createUpdateController({
    check: async () => server,
    restart: () => new Promise(() => {}),
    isUnder16: () => false,
    assertOnlineAllowed: () => {},
    logError: () => {},
  });
}

const $ = (css: string) => document.body.querySelector<HTMLElement>(css);
const $$ = (css: string) => [...document.body.querySelectorAll<HTMLElement>(css)];
// The open modal layers, oldest first: what a wait that times out names.
const modalLayers = () => $$("[data-modal-root]").map((root) => `${root.className} > ${root.firstElementChild?.className ?? "nothing"}`);
const until = <T,>(find: () => T | null | undefined) =>
  vi.waitFor(() => {
    const found = find();
    if (!found) throw new Error(`not yet; the open modal layers: ${JSON.stringify(modalLayers())}`);
    return found;
  }, 5000);
const openSettings = () => click($(".top-header__settings"));

describe("settings panel", () => {
  let view: Rendered | undefined;
  // The lazy sections load in the first test; loading them here keeps its waits short.
  beforeAll(async () => {
    await Promise.all([
      import("../../app/settings/GeneralSection"),
      import("../../app/settings/SecuritySection"),
      import("./CustomizeSection"),
      import("./SettingsPanel"),
      import("../updates/UpdateDialog"),
      import("../updates/UpdateBanner"),
    ]);
  });
  const show = async (options?: { syncDialogs?: boolean }, updates = quietUpdates()) => {
    view = await render(<AppShell registry={registry(options)} updates={updates} />);
  };
  beforeEach(() => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    walletClosed.mockClear();
  });
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
    localStorage.clear();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("lists the registered sections in sidebar order and keeps the last one between openings", async () => {
    await show();
    await openSettings();
    await until(() => $(".settings-language__current"));
    expect($$(".settings-sidebar__item").map((item) => item.dataset.settingsSection)).toEqual([
      "general",
      "security",
      "customize",
      "wallet",
      "backup",
    ]);
    await click($('[data-settings-section="wallet"]'));
    expect($("#wallet-settings")).not.toBeNull();
    await click($(".settings-window .modal-close"));
    expect($(".settings-window")).toBeNull();
    expect(walletClosed).toHaveBeenCalledOnce();
    await openSettings();
    expect($('[data-settings-section="wallet"]')?.getAttribute("aria-current")).toBe("page");
    expect($("#wallet-settings")).not.toBeNull();
  });

  it("closes on the backdrop and Escape, never on a press inside", async () => {
    // A first start's onboarding would come over the window whenever its check ends.
    localStorage.setItem("kelvara.onboarding-completed", "true");
    await show();
    await openSettings();
    const press = (target: Element, up: Element = target) =>
      interact(() => {
        target.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
        up.dispatchEvent(new MouseEvent("mouseup", { bubbles: true }));
        (target === up ? target : $(".modal-backdrop")!).dispatchEvent(new MouseEvent("click", { bubbles: true }));
      });
    await press($(".settings-window .modal-card__title")!);
    expect($(".settings-window")).not.toBeNull();
    await press($(".settings-window .modal-card__title")!, $(".modal-backdrop")!);
    expect($(".settings-window")).not.toBeNull();
    await press($(".modal-backdrop")!);
    expect($(".settings-window")).toBeNull();
    await openSettings();
    // Escape goes to the window once it is the open modal on top.
    await until(() => isTopmostModal($(".settings-window")?.closest("[data-modal-root]") ?? null));
    await interact(() => void $(".settings-window")!.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    expect($(".settings-window")).toBeNull();
  });

  it("switches the language from the general section at once and closes the list", async () => {
    await show();
    await openSettings();
    await click(await until(() => $(".settings-language__current")));
    await click($('[data-language="en"]'));
    expect($(".settings-language__list")).toBeNull();
    expect($(".settings-window .modal-card__title")?.textContent).toBe("App preferences");
    expect($(".settings-language__current")?.textContent).toContain("English");
    expect(localStorage.getItem("kelvara.app-language")).toBe("en");
  });

  it.each([
    ["not activated", null, "Turn on sync", "syncActivation"],
    ["activated", "true", "Manage sync", "syncSettings"],
  ])("offers the sync dialog of a device %s, closing the settings", async (_case, stored, label, dialog) => {
    localStorage.setItem("kelvara.app-language", "en");
    if (stored) localStorage.setItem("kelvara.sync.deviceActivated", stored);
    await show({ syncDialogs: true });
    await openSettings();
    const card = await until(() => $(".settings-sync"));
    const button = card.querySelector("button")!;
    expect(button.textContent).toBe(label);
    await click(button);
    expect($(".settings-window")).toBeNull();
    expect((await until(() => $("#sync-dialog"))).dataset.dialog).toBe(dialog);
    await click($("#close-sync"));
    expect($("#sync-dialog")).toBeNull();
  });

  it("shows no sync button while no module draws the sync dialogs, and signs in from the security section", async () => {
    await show();
    await openSettings();
    const card = await until(() => $(".settings-sync"));
    expect(card.querySelector("button")).toBeNull();
    await click($('[data-settings-section="security"]'));
    const security = await until(() => $('[data-settings-panel="security"] .settings-security'));
    expect(security.textContent).toContain("Accedi al tuo account per configurare l'autenticazione a due fattori.");
    expect(security.querySelector("button")?.textContent).toBe("Accedi");
  });

  it("creates a profile named Profilo 1 from an empty name and reloads 450 ms later", async () => {
    await show();
    await openSettings();
    const form = await until(() => $(".settings-database__form"));
    const reload = vi.fn();
    vi.stubGlobal("location", { ...window.location, reload });
    vi.useFakeTimers();
    await interact(() => void form.dispatchEvent(new Event("submit", { bubbles: true, cancelable: true })));
    const profiles = JSON.parse(localStorage.getItem("kelvara.databaseProfiles")!) as Array<{ id: string; name: string }>;
    expect(profiles.map((profile) => profile.name)).toEqual(["Base", "Profilo 1"]);
    expect(localStorage.getItem("kelvara.activeDatabaseProfile")).toBe(profiles[1].id);
    expect($(".settings-database .settings-note")?.textContent).toBe(`Database "Profilo 1" creato. Ricarico l'app...`);
    expect($('[data-fact="active-name"]')?.textContent).toBe("Profilo 1");
    expect($('[data-profile="base"]')?.textContent).toContain("Database originale");
    expect($$(".settings-database__profile:disabled")).toHaveLength(2);
    vi.advanceTimersByTime(449);
    expect(reload).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(reload).toHaveBeenCalledOnce();
    vi.unstubAllGlobals();
  });

  it("toggles a header page with a click and stores it, hiding the section on screen", async () => {
    localStorage.setItem(HEADER_ORDER_KEY, JSON.stringify(["board", "wallet", "home"]));
    await show();
    await click($('.top-header__entry[data-section="wallet"]'));
    await openSettings();
    await click($('[data-settings-section="customize"]'));
    const rows = await until(() => ($$(".settings-page-row").length ? $$(".settings-page-row") : null));
    expect(rows.map((row) => [row.dataset.page, row.querySelector(".settings-page-row__state")?.textContent])).toEqual([
      ["board", "Visibile"],
      ["wallet", "Visibile"],
      ["home", "Nascosta"],
    ]);
    await click($('[data-page="wallet"] .settings-page-row__toggle'));
    expect(JSON.parse(localStorage.getItem(HEADER_VISIBILITY_KEY)!).wallet).toBe(false);
    expect($('[data-page="wallet"]')?.classList.contains("is-hidden")).toBe(true);
    expect($("#shown")?.textContent).toBe("home");
  });

  it("checks for updates from the general card and reports the outcome under it", async () => {
    const release = { version: "0.4.0", downloadAndInstall: async () => {} };
    // A found update is offered once the first start's onboarding is done.
    localStorage.setItem("kelvara.onboarding-completed", "true");
    await show({}, quietUpdates(release));
    await until(() => $(".update-dialog"));
    await click($(".update-dialog .modal-button--neutral"));
    expect($(".update-dialog")).toBeNull();
    expect((await until(() => $(".app-update-banner"))).textContent).toContain("Nuova versione v0.4.0");
    await openSettings();
    await click(await until(() => $('[data-action="check-updates"]')));
    expect($(".settings-window .settings-note")?.textContent).toBe("Aggiornamento disponibile: v0.4.0.");
    expect($(".update-dialog strong")?.textContent).toBe("v0.4.0");
  });

  it("offers an update found during the onboarding once the onboarding is done", async () => {
    await show({}, quietUpdates({ version: "0.4.0", downloadAndInstall: async () => {} }));
    await until(() => $(".onboarding"));
    await new Promise((resolve) => setTimeout(resolve, 200));
    expect($(".update-dialog")).toBeNull();
    await click($(".onboarding__skip"));
    expect((await until(() => $(".update-dialog strong")))?.textContent).toBe("v0.4.0");
  });
});
