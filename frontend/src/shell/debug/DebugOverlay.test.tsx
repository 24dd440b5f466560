// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { click, interact, render, type Rendered } from "../../testing/render";

async function withDebugMode() {
  vi.resetModules();
  localStorage.setItem("kelvara.debugMode", "true");
  const log = await import("../diagnostics");
  const { DebugOverlay } = await import("./DebugOverlay");
  const { LanguageProvider } = await import("../i18n/LanguageProvider");
  await (await import("../i18n/dictionaries")).loadTexts("en");
  return { log, DebugOverlay, LanguageProvider };
}

describe("DebugOverlay", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
    localStorage.clear();
  });

  it("follows the log, shows the six newest events in the interface language and clears it", async () => {
    const { log, DebugOverlay, LanguageProvider } = await withDebugMode();
    view = await render(
      <LanguageProvider language="en">
        <DebugOverlay />
      </LanguageProvider>,
    );
    const overlay = view.container.querySelector(".debug-overlay")!;
    expect(overlay.getAttribute("aria-label")).toBe("Debug mode");
    expect(overlay.textContent).toContain("No account, sync or server events yet.");
    await interact(() => {
      for (let i = 1; i <= 7; i++) log.recordDiagnosticEvent({ area: "sync", level: "warning", title: `event ${i}` });
      log.recordDiagnosticEvent({ area: "server", title: "Errore server: GET /me", detail: "Bearer abc123", status: 500, code: "BOOM" });
    });
    const items = [...overlay.querySelectorAll(".debug-event")];
    expect(items).toHaveLength(6);
    expect(items[0].className).toContain("debug-event--error");
    expect(items[0].querySelector(".debug-event__area")?.textContent).toBe("Server");
    expect(items[0].querySelector(".debug-event__level")?.textContent).toBe("Error");
    expect(items[0].querySelector(".debug-event__facts")?.textContent).toBe("HTTP 500 · BOOM");
    expect(items[0].textContent).not.toContain("abc123");
    expect(items[0].querySelector("time")?.textContent).toMatch(/^\d{2}:\d{2}:\d{2}\s?(AM|PM)?$/);
    expect(items[1].querySelector(".debug-event__area")?.textContent).toBe("Sync");
    expect(items.at(-1)?.querySelector(".debug-event__title")?.textContent).toBe("event 3");
    await click(overlay.querySelector(".debug-overlay__clear"));
    expect(overlay.querySelectorAll(".debug-event")).toHaveLength(0);
    expect(log.getDiagnosticEvents()).toEqual([]);
  });
});
