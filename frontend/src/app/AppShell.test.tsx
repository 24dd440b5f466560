// @vitest-environment jsdom
import { useState, type ComponentType } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { click, interact, render, type Rendered } from "../testing/render";
import { AppShell, SYNC_APPLIED_EVENT } from "./AppShell";
import { HEADER_VISIBILITY_KEY } from "../shell/headerPreferences";
import { APP_LANGUAGE_KEY } from "../shell/i18n/language";
import { lazyView } from "../shell/lazyView";
import { ModalPortal } from "../shell/ModalPortal";
import { SECTION_LOAD_FAILED } from "../shell/ModuleViewFrame";
import { buildModuleRegistry } from "../shell/moduleRegistry";
import { defineShellModule, type ModuleLoader, type SectionViewProps } from "../shell/moduleTypes";
import { useShell } from "../shell/ShellContext";
import { markGuidanceDone } from "../testing/guidanceDone";

function SectionProbe({ section }: { section: string }) {
  const shell = useShell();
  return (
    <div>
      <p id="shown">{section}</p>
      <button id="hide-wallet" onClick={() => shell.setHeaderVisibility({ ...shell.headerVisibility, wallet: false })} />
      <button id="english" onClick={() => shell.changeLanguage("en")} />
      <button id="go-todo" onClick={() => shell.navigate("todo")} />
      <button id="go-files" onClick={() => shell.navigate("files")} />
      <button id="go-wallet" onClick={() => shell.navigate("wallet")} />
      <button id="mood-green" onClick={() => shell.setWalletMood("green")} />
    </div>
  );
}

function setup(loaders: ModuleLoader[] = [], WalletView: ComponentType<SectionViewProps> = SectionProbe) {
  return buildModuleRegistry([
    defineShellModule({ id: "home", sections: ["home"], headerEntry: "home", View: SectionProbe }),
    defineShellModule({ id: "wallet", sections: ["wallet"], headerEntry: "wallet", View: WalletView, loaders }),
    defineShellModule({ id: "boards", sections: ["board", "timeline", "todo"], headerEntry: "board", View: SectionProbe }),
  ]);
}

/** A section with a dialog whose save fails. */
function DialogProbe() {
  const shell = useShell();
  const [open, setOpen] = useState(false);
  const save = () =>
    void shell.runWrite({ write: () => Promise.reject(new Error("disk full")), failureMessage: "Non sono riuscito a salvare la voce." });
  return (
    <>
      <button id="open-dialog" onClick={() => setOpen(true)} />
      <button id="fail-behind" onClick={save} />
      {open && (
        <ModalPortal id="dialog" onClose={() => setOpen(false)}>
          <input id="dialog-field" data-autofocus="" />
          <button id="dialog-save" onClick={save} />
        </ModalPortal>
      )}
    </>
  );
}

const alerts = () => [...document.querySelectorAll<HTMLElement>('[role="alert"]')];

const entries = (view: Rendered) =>
  [...view.container.querySelectorAll<HTMLElement>(".top-header__entry")].map((entry) => entry.textContent);
const shown = (view: Rendered) => view.container.querySelector("#shown")?.textContent;

describe("AppShell", () => {
  let view: Rendered | undefined;
  beforeEach(() => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    markGuidanceDone();
  });
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
    localStorage.clear();
    vi.restoreAllMocks();
  });

  it("starts on home and lists only built, visible sections in stored order", async () => {
    localStorage.setItem("quorvel.header-section-order", JSON.stringify(["wallet", "board"]));
    localStorage.setItem("communityProfileActive", "1");
    view = await render(<AppShell registry={setup()} />);
    expect(shown(view)).toBe("home");
    expect(entries(view)).toEqual(["Portafoglio", "Bacheca"]);
    expect(localStorage.getItem("communityProfileActive")).toBeNull();
  });

  it("moves between sections; the board entry stays active on its other views", async () => {
    view = await render(<AppShell registry={setup()} />);
    await click(view.container.querySelector('[data-section="wallet"]'));
    expect(shown(view)).toBe("wallet");
    await click(view.container.querySelector("#go-todo"));
    expect(shown(view)).toBe("todo");
    expect(view.container.querySelector(".is-active")?.getAttribute("data-section")).toBe("board");
    await click(view.container.querySelector("#go-files"));
    expect(shown(view)).toBe("todo");
    await click(view.container.querySelector(".top-header__brand"));
    expect(shown(view)).toBe("home");
  });

  it("returns home when the entry on screen is hidden, and stores the change", async () => {
    view = await render(<AppShell registry={setup()} />);
    await click(view.container.querySelector('[data-section="wallet"]'));
    await click(view.container.querySelector("#hide-wallet"));
    expect(shown(view)).toBe("home");
    expect(entries(view)).toEqual(["Bacheca"]);
    expect((JSON.parse(localStorage.getItem(HEADER_VISIBILITY_KEY) ?? "{}") as Record<string, boolean>).wallet).toBe(false);
    await click(view.container.querySelector("#go-wallet"));
    expect(shown(view)).toBe("home");
  });

  it("shows home's entry only when stored visible", async () => {
    localStorage.setItem(HEADER_VISIBILITY_KEY, JSON.stringify({ home: true }));
    view = await render(<AppShell registry={setup()} />);
    expect(entries(view)).toEqual(["Home", "Portafoglio", "Bacheca"]);
  });

  it("switches language at once and stores it", async () => {
    view = await render(<AppShell registry={setup()} />);
    await click(view.container.querySelector("#english"));
    expect(entries(view)).toEqual(["Wallet", "Board"]);
    expect(localStorage.getItem(APP_LANGUAGE_KEY)).toBe("en");
    expect(document.documentElement.lang).toBe("en");
  });

  it("applies the stored wallet mood to the document and stores a new one", async () => {
    localStorage.setItem("kelvara.walletMood", "yellow");
    view = await render(<AppShell registry={setup()} />);
    expect(document.documentElement.dataset.walletMood).toBe("yellow");
    await click(view.container.querySelector("#mood-green"));
    expect(document.documentElement.dataset.walletMood).toBe("green");
    expect(localStorage.getItem("kelvara.walletMood")).toBe("green");
  });

  it("shows a loader failure in the banner on any section, and reloads on a matching pull", async () => {
    let calls = 0;
    const failing: ModuleLoader = {
      name: "reloadWallet",
      order: 12,
      load: async () => {
        calls++;
        throw new Error("no database");
      },
      failureMessage: "Non sono riuscito a caricare il portafoglio.",
      reloadOnSync: ["wallet"],
    };
    view = await render(<AppShell registry={setup([failing])} />);
    expect(calls).toBe(1);
    expect(view.container.querySelector('[role="alert"]')?.textContent).toContain("Non sono riuscito a caricare il portafoglio.");
    await click(view.container.querySelector('[data-section="board"]'));
    expect(view.container.querySelector('[role="alert"]')).not.toBeNull();
    await interact(() => void window.dispatchEvent(new CustomEvent(SYNC_APPLIED_EVENT, { detail: { modules: ["kanban"] } })));
    expect(calls).toBe(1);
    await interact(() => void window.dispatchEvent(new CustomEvent(SYNC_APPLIED_EVENT, { detail: { modules: ["wallet"] } })));
    expect(calls).toBe(2);
    await click(view.container.querySelector(".app-error-banner__close"));
    expect(view.container.querySelector('[role="alert"]')).toBeNull();
  });

  it("shows a write failing inside an open dialog above it, keyboard-reachable, and one message only", async () => {
    view = await render(<AppShell registry={setup([], DialogProbe)} />);
    await click(view.container.querySelector('[data-section="wallet"]'));
    await click(view.container.querySelector("#open-dialog"));
    await click(document.querySelector("#dialog-save"));
    expect(alerts().map((alert) => alert.querySelector(".app-error-banner__text")?.textContent)).toEqual(["Non sono riuscito a salvare la voce."]);
    const [alert] = alerts();
    expect(alert.closest(".app-error-layer")?.parentElement).toBe(document.body);
    expect(alert.closest("[inert]")).toBeNull();
    expect(view.container.hasAttribute("inert")).toBe(true);
    // Tab goes on from the dialog's last stop to the message's close button, and round again.
    const close = alert.querySelector<HTMLElement>(".app-error-banner__close")!;
    const tab = (shiftKey = false) =>
      interact(() => void document.activeElement?.dispatchEvent(new KeyboardEvent("keydown", { key: "Tab", shiftKey, bubbles: true, cancelable: true })));
    document.querySelector<HTMLElement>("#dialog-save")!.focus();
    await tab();
    expect(document.activeElement).toBe(close);
    await tab();
    expect(document.activeElement?.id).toBe("dialog-field");
    await tab(true);
    expect(document.activeElement).toBe(close);
    // Dismissing hands focus back to the dialog.
    await click(close);
    expect(alerts()).toEqual([]);
    expect(document.activeElement?.id).toBe("dialog-field");
  });

  it("moves the one message between the page and the layer above dialogs as they open and close", async () => {
    view = await render(<AppShell registry={setup([], DialogProbe)} />);
    await click(view.container.querySelector('[data-section="wallet"]'));
    await click(view.container.querySelector("#fail-behind"));
    expect(alerts()).toHaveLength(1);
    expect(view.container.contains(alerts()[0])).toBe(true);
    await click(view.container.querySelector("#open-dialog"));
    expect(alerts()).toHaveLength(1);
    expect(alerts()[0].closest(".app-error-layer")).not.toBeNull();
    await interact(() => void document.activeElement?.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true })));
    expect(document.querySelector("#dialog")).toBeNull();
    expect(alerts()).toHaveLength(1);
    expect(view.container.contains(alerts()[0])).toBe(true);
  });

  it("loads a lazy module view ahead of time when idle, and shows it when chosen", async () => {
    let loads = 0;
    const WalletPage = lazyView(async () => {
      loads++;
      return { default: SectionProbe };
    });
    view = await render(<AppShell registry={setup([], WalletPage)} />);
    expect(shown(view)).toBe("home");
    await interact(() => new Promise((resolve) => setTimeout(resolve, 600)));
    expect(loads).toBe(1);
    await click(view.container.querySelector('[data-section="wallet"]'));
    expect(shown(view)).toBe("wallet");
    expect(loads).toBe(1);
  });

  it("reports a view that cannot load and keeps the rest of the window working", async () => {
    const Broken = lazyView<ComponentType<SectionViewProps>>(() => Promise.reject(new Error("chunk missing")));
    view = await render(<AppShell registry={setup([], Broken)} />);
    await click(view.container.querySelector('[data-section="wallet"]'));
    await interact(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(view.container.querySelector('[role="alert"]')?.textContent).toContain(SECTION_LOAD_FAILED);
    await click(view.container.querySelector('[data-section="board"]'));
    expect(shown(view)).toBe("board");
  });
});
