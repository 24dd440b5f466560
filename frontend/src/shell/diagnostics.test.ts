import { afterEach, describe, expect, it, vi } from "vitest";

async function loadWithDebugMode(value: string | null) {
  vi.resetModules();
  vi.stubGlobal("localStorage", { getItem: (key: string) => (key === "kelvara.debugMode" ? value : null) });
  return import("./diagnostics");
}

afterEach(() => vi.unstubAllGlobals());

describe("diagnostics log", () => {
  it.each([null, "1", "TRUE"])("records nothing unless debug mode is exactly true (%s)", async (value) => {
    const log = await loadWithDebugMode(value);
    log.recordDiagnosticEvent({ area: "server", title: "x" });
    expect(log.isDebugModeEnabled()).toBe(false);
    expect(log.getDiagnosticEvents()).toEqual([]);
  });

  it("keeps the 30 newest events, newest first, and tells its listeners", async () => {
    const log = await loadWithDebugMode("true");
    const seen: number[] = [];
    const stop = log.onDiagnosticEventsChange((events) => seen.push(events.length));
    for (let i = 1; i <= 31; i++) log.recordDiagnosticEvent({ area: "sync", title: `e${i}`, status: i });
    stop();
    const events = log.getDiagnosticEvents();
    expect(events).toHaveLength(log.MAX_DIAGNOSTIC_EVENTS);
    expect(events[0]).toMatchObject({ title: "e31", level: "error", area: "sync", status: 31 });
    expect(events.at(-1)?.title).toBe("e2");
    expect(seen).toHaveLength(31);
    log.clearDiagnosticEvents();
    expect(log.getDiagnosticEvents()).toEqual([]);
  });

  it("records no secret carried by the caller's texts", async () => {
    const log = await loadWithDebugMode("true");
    log.recordDiagnosticEvent({
      area: "server",
      title: "Errore server: POST /auth/refresh",
      detail: '{"error":"INVALID_REFRESH","refreshToken":"r-secret-1"} Authorization: Bearer a-secret-2',
      code: "token=a-secret-3",
    });
    const recorded = JSON.stringify(log.getDiagnosticEvents());
    for (const secret of ["r-secret-1", "a-secret-2", "a-secret-3"]) expect(recorded).not.toContain(secret);
    expect(log.getDiagnosticEvents()[0]).toMatchObject({ title: "Errore server: POST /auth/refresh", detail: expect.stringContaining("INVALID_REFRESH") });
  });

  it.each([
    ["a text", "boom", { message: "boom" }],
    ["an error with status and code", Object.assign(new Error("m"), { status: 409, code: "C" }), { message: "m", status: 409, code: "C" }],
    ["a status as text and an empty code", { message: "m", status: "409", code: "" }, { message: "m" }],
    ["a number", 42, { message: "42" }],
  ])("describes %s", async (_case, error, description) => {
    const log = await loadWithDebugMode(null);
    expect(log.describeError(error)).toEqual(description);
  });
});
