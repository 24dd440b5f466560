import { describe, expect, it, vi } from "vitest";
import { createUpdateController, UPDATE_STATUS, type FoundUpdate, type UpdateDeps } from "./updateController";

const REFUSAL = "Le funzioni online richiedono almeno 16 anni. Puoi continuare offline.";

function release(version: string, install: () => Promise<void> = async () => {}): FoundUpdate & { installs: number } {
  const update = {
    version,
    installs: 0,
    async downloadAndInstall() {
      update.installs += 1;
      await install();
    },
    close: vi.fn(async () => {}),
  };
  return update;
}

function setup(options: { server?: Array<FoundUpdate | null | Error>; under16?: boolean; restartFails?: boolean } = {}) {
  const server = [...(options.server ?? [])];
  const calls = { checks: 0, restarts: 0 };
  const deps: UpdateDeps = {
    check: async () => {
      calls.checks += 1;
      const next = server.length > 1 ? server.shift() : server[0];
      if (next instanceof Error) throw next;
      return next ?? null;
    },
    restart: async () => {
      calls.restarts += 1;
      if (options.restartFails) return Promise.reject("could not start /opt/kelvara");
      return new Promise(() => {});
    },
    isUnder16: () => options.under16 === true,
    assertOnlineAllowed: () => {
      if (options.under16) throw new Error(REFUSAL);
    },
    logError: () => {},
  };
  return { controller: createUpdateController(deps), calls };
}

describe("update check", () => {
  it.each([
    ["silent at start", { silentNoUpdate: true, openPromptOnFound: true }, null],
    ["from the settings", { openPromptOnFound: true }, UPDATE_STATUS.upToDate],
  ])("with nothing found, %s", async (_case, options, status) => {
    const { controller } = setup({ server: [null] });
    await controller.checkForAppUpdate(options);
    expect(controller.getState()).toEqual({
      busy: false,
      statusText: status,
      availableVersion: null,
      dialogOpen: false,
      bannerShown: false,
      installed: false,
    });
  });

  it("opens the dialog on a find unless told not to; dismissing leaves the banner", async () => {
    const { controller } = setup({ server: [release("0.4.0")] });
    await controller.checkForAppUpdate({ openPromptOnFound: false });
    expect(controller.getState()).toMatchObject({ dialogOpen: false, availableVersion: "0.4.0", statusText: "Aggiornamento disponibile: v0.4.0." });
    await controller.checkForAppUpdate({ silentNoUpdate: true });
    expect(controller.getState().dialogOpen).toBe(true);
    controller.dismissUpdatePrompt();
    expect(controller.getState()).toMatchObject({ dialogOpen: false, bannerShown: true });
  });

  it("reports a failed check even when silent, and a later empty check clears the find", async () => {
    const { controller } = setup({ server: [new Error("the update manifest could not be read"), release("0.4.0"), null] });
    await controller.checkForAppUpdate({ silentNoUpdate: true });
    expect(controller.getState().statusText).toBe("Controllo aggiornamenti non riuscito: the update manifest could not be read");
    await controller.checkForAppUpdate({ openPromptOnFound: false });
    controller.dismissUpdatePrompt();
    expect(controller.getState().bannerShown).toBe(true);
    await controller.checkForAppUpdate();
    expect(controller.getState()).toMatchObject({ availableVersion: null, bannerShown: false, dialogOpen: false, statusText: UPDATE_STATUS.upToDate });
  });

  it("under 16 skips the start-up check entirely and refuses a manual one", async () => {
    const { controller, calls } = setup({ under16: true, server: [release("0.4.0")] });
    await controller.checkForAppUpdate({ silentNoUpdate: true, openPromptOnFound: true });
    expect(controller.getState()).toMatchObject({ statusText: null, busy: false });
    await controller.checkForAppUpdate({ openPromptOnFound: true });
    expect(controller.getState().statusText).toBe(`Controllo aggiornamenti non riuscito: ${REFUSAL}`);
    await controller.installAppUpdate();
    expect(controller.getState().statusText).toBe(`Aggiornamento non riuscito: ${REFUSAL}`);
    expect(calls.checks).toBe(0);
  });

  it("is busy while checking and runs one check at a time", async () => {
    let answer: (update: FoundUpdate | null) => void = () => {};
    let checks = 0;
    const controller = createUpdateController({
      check: () => {
        checks += 1;
        return new Promise((resolve) => (answer = resolve));
      },
      restart: async () => {},
      isUnder16: () => false,
      assertOnlineAllowed: () => {},
      logError: () => {},
    });
    const first = controller.checkForAppUpdate();
    expect(controller.getState().busy).toBe(true);
    await controller.checkForAppUpdate();
    await controller.installAppUpdate();
    answer(null);
    await first;
    expect(checks).toBe(1);
    expect(controller.getState().busy).toBe(false);
  });
});

describe("update install", () => {
  it("installs the update kept from the last check even when the server has withdrawn it, then restarts", async () => {
    const update = release("0.4.0");
    const { controller, calls } = setup({ server: [update, null] });
    await controller.checkForAppUpdate();
    const installing = controller.installAppUpdate();
    await vi.waitFor(() => expect(calls.restarts).toBe(1));
    expect(update.installs).toBe(1);
    expect(calls.checks).toBe(1);
    expect(controller.getState()).toMatchObject({
      busy: true,
      statusText: "Aggiornamento trovato: v0.4.0. Download e installazione in corso...",
    });
    void installing;
  });

  it("asks the server when nothing was kept, and says so when it has nothing", async () => {
    const { controller, calls } = setup({ server: [null] });
    await controller.installAppUpdate();
    expect(calls.checks).toBe(1);
    expect(controller.getState()).toMatchObject({ busy: false, statusText: UPDATE_STATUS.upToDate, availableVersion: null });
  });

  it("keeps the old build running with the installed dialog when the restart fails", async () => {
    const { controller } = setup({ server: [release("0.4.0")], restartFails: true });
    await controller.checkForAppUpdate();
    controller.dismissUpdatePrompt();
    await controller.installAppUpdate();
    expect(controller.getState()).toEqual({
      busy: false,
      statusText: "Aggiornamento installato. Chiudi e riapri l'app per applicarlo.",
      availableVersion: "0.4.0",
      dialogOpen: true,
      bannerShown: false,
      installed: true,
    });
  });

  it("reports a refused download and does not restart", async () => {
    const bad = release("0.4.0", () => Promise.reject("the update signature does not match the downloaded file"));
    const { controller, calls } = setup({ server: [bad] });
    await controller.installAppUpdate();
    expect(controller.getState()).toMatchObject({
      busy: false,
      installed: false,
      statusText: "Aggiornamento non riuscito: the update signature does not match the downloaded file",
    });
    expect(calls.restarts).toBe(0);
  });

  it("releases the handle of an update that a newer check replaced", async () => {
    const close = vi.fn(async () => {});
    const { controller } = setup({ server: [{ ...release("0.4.0"), close }, release("0.4.1")] });
    await controller.checkForAppUpdate();
    await controller.checkForAppUpdate();
    expect(close).toHaveBeenCalledOnce();
    expect(controller.getState().availableVersion).toBe("0.4.1");
  });
});
