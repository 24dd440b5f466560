// @vitest-environment jsdom
// The tracker, time tracker and measurements pages in the shell against the real host:
// the day's autosave, typed numbers, the sport and sleep rules, the symptoms' limit, the
// stored timer's recovery, and the measurements' linked pairs.
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { SqlDatabase } from "../../src/host";
import { click, interact, type Rendered } from "../../src/testing/render";
import { startHarness, type Harness } from "../harness";
import { $, all, byText, FIRST_LOAD_TIMEOUT, renderShellOnNewProfile, setValue, until } from "../shell-page";

// Every test starts a page on a new profile, whose schema build is slow on a busy machine.
vi.setConfig({ testTimeout: 60_000 });

let host: Harness;
let view: Rendered | undefined;
let db: SqlDatabase;

beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());
afterEach(async () => {
  await view?.unmount();
  view = undefined;
  vi.restoreAllMocks();
});

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

const type = (input: HTMLInputElement | HTMLTextAreaElement | null, value: string) =>
  interact(() => {
    if (!input) throw new Error("no field to type into");
    setValue(input, value);
  });

/** The field of a labelled tracker field whose label starts with `label`. */
const field = (scope: string, label: string) =>
  all<HTMLLabelElement>(`${scope} label.tracker-field`).find((candidate) => candidate.textContent?.trim().startsWith(label))?.querySelector("input") ?? null;

const today = () => {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate()).padStart(2, "0")}`;
};

const dayWrites = () =>
  host.calls.filter((call) => call.cmd === "plugin:sql|execute" && String(call.args.query).startsWith("INSERT INTO tracker_entries")).length;

/** A page load on a new profile, with the stored values given, showing a section. */
async function openApp(entry: string, ready: string, stored: Record<string, string> = {}) {
  ({ view, db } = await renderShellOnNewProfile("Tracker", stored));
  await until(() => all(".top-header button").some((button) => button.textContent === entry));
  await click(byText(".top-header button", entry));
  await until(() => $(ready), FIRST_LOAD_TIMEOUT);
}

async function openToday() {
  await openApp("Tracker", '.tracker-calendar[aria-busy="false"]', { "kelvara.sync.modulePrefs": JSON.stringify({ tracker: true }) });
  await until(() => !$<HTMLButtonElement>(`.tracker-row[data-date="${today()}"] button`)?.disabled);
  await click($(`.tracker-row[data-date="${today()}"] button`));
  await until(() => $(".tracker-day .tracker-habit"), FIRST_LOAD_TIMEOUT);
}

const storedDay = async () => (await db.select("SELECT * FROM tracker_entries WHERE date = $1", [today()]))[0] as Record<string, unknown> | undefined;

describe("day dialog", () => {
  it("saves three quick edits once, holds an unreadable number back and saves it once corrected", async () => {
    await openToday();
    const before = dayWrites();
    const weight = field(".tracker-day", "Peso");
    await interact(() => {
      setValue(weight!, "7");
      setValue(weight!, "72");
      setValue(weight!, "72,4");
    });
    await until(async () => (await storedDay())?.weight_kg === 72.4);
    await pause(400);
    expect(dayWrites() - before).toBe(1);
    expect(localStorage.getItem("kelvara.sync-update-requested-at")).not.toBeNull();

    await type(weight, "72,4kg");
    expect($(".tracker-day [role=alert]")?.textContent).toBe("Peso (kg): «72,4kg» non è un numero. Scrivi solo cifre, con la virgola per i decimali (per esempio 2.000,50).");
    await pause(500);
    expect(dayWrites() - before).toBe(1);
    expect((await storedDay())?.weight_kg).toBe(72.4);

    await type(weight, "1.072,5");
    await until(async () => (await storedDay())?.weight_kg === 1072.5);
  });

  it("keeps an edit made just before the page closes", async () => {
    await openToday();
    await type(field(".tracker-day", "Peso"), "80,1");
    await click(byText(".top-header button", "Bacheca"));
    await until(async () => (await storedDay())?.weight_kg === 80.1);
  });

  it("stores no workout type nor minutes once the workout is unticked", async () => {
    await openToday();
    const activity = $<HTMLSelectElement>(".tracker-day__sport-entry select")!;
    await interact(() => {
      activity.value = "Corsa";
      activity.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await type(field(".tracker-day__sport-entry", "Minuti"), "40");
    await until(async () => (await storedDay())?.workout_minutes === 40);
    expect(await storedDay()).toMatchObject({ did_workout: 1, workout_type: "Corsa" });
    await click(byText(".tracker-toggle button", "Nessun allenamento"));
    await until(async () => (await storedDay())?.did_workout === 0);
    expect(await storedDay()).toMatchObject({ workout_type: null, workout_minutes: null });
  });

  it("closes the photo preview once its photo is deleted and takes the photo off the day", async () => {
    await openApp("Tracker", '.tracker-calendar[aria-busy="false"]');
    const png = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";
    await db.execute("INSERT INTO tracker_images (id, date, image_data_url, tag_id, created_at, updated_at) VALUES ('p1', $1, $2, NULL, 'x', 'x')", [today(), png]);
    await until(() => !$<HTMLButtonElement>(`.tracker-row[data-date="${today()}"] button`)?.disabled);
    await click($(`.tracker-row[data-date="${today()}"] button`));
    await until(() => $(".tracker-day__photo"), FIRST_LOAD_TIMEOUT);
    await click($(".tracker-day__photo"));
    await until(() => $(".tracker-preview"));
    await click(byText(".tracker-preview button", "Elimina"));
    await until(() => $(".tracker-preview") === null);
    expect(await db.select("SELECT id FROM tracker_images")).toEqual([]);
    await until(() => $(".tracker-day__photo") === null);
    expect($(".error-banner")).toBeNull();
  });

  it("shows a recorded session read-only and locks the done toggle", async () => {
    await openApp("Tracker", '.tracker-calendar[aria-busy="false"]');
    const now = new Date().toISOString();
    await db.execute(
      `INSERT INTO workout_sessions (id, source, title, performed_on, duration_seconds, ignored, created_at, updated_at)
       VALUES ('s1', 'manual', 'Push', $1, 2700, 0, $2, $2)`,
      [today(), now],
    );
    await interact(() => {
      window.dispatchEvent(new CustomEvent("kelvara:sync-applied", { detail: { modules: ["workout"] } }));
    });
    await until(() => all(`.tracker-row[data-date="${today()}"] .tracker-chip`).length === 1);
    await until(() => !$<HTMLButtonElement>(`.tracker-row[data-date="${today()}"] button`)?.disabled);
    await click($(`.tracker-row[data-date="${today()}"] button`));
    await until(() => $(".tracker-day__linked"));
    expect($(".tracker-day__linked")?.textContent).toBe("Push45 minDagli allenamenti registrati");
    expect(all<HTMLButtonElement>(".tracker-toggle button").every((button) => button.disabled)).toBe(true);
    expect($(".tracker-day__sport-entry")).toBeNull();
  });

  it("follows the sleep times until the duration is changed by hand", async () => {
    await openToday();
    await click(byText(".tracker-day__summary-button strong", "Aggiungi il sonno"));
    const [bed, wake] = all<HTMLInputElement>(".tracker-sleep input[type=time]");
    await type(bed, "23:30");
    await type(wake, "07:00");
    const duration = () => $(".tracker-sleep__duration output")?.textContent;
    expect(duration()).toBe("7h 30m");
    await click($('.tracker-sleep__duration button[aria-label^="Aumenta"]'));
    expect(duration()).toBe("7h 45m");
    await type(bed, "22:00");
    expect(duration()).toBe("7h 45m");
    await click(byText(".tracker-sleep .modal-button", "Salva"));
    await until(async () => (await db.select("SELECT duration_minutes FROM tracker_sleep_entries WHERE date = $1", [today()])).length === 1);
    expect(await db.select("SELECT bedtime_minutes, wake_minutes, duration_minutes, quality FROM tracker_sleep_entries")).toEqual([
      { bedtime_minutes: 1320, wake_minutes: 420, duration_minutes: 465, quality: 3 },
    ]);
  });

  it("offers no fourth symptom, frees a slot when one is removed, and closes only the innermost dialog on Escape", async () => {
    await openToday();
    await click(byText(".tracker-day__summary-button strong", "Come ti senti?"));
    for (const name of ["Mal di testa", "Tosse", "Nausea"]) await click(byText(".tracker-symptom span", name).parentElement);
    expect(byText(".tracker-symptom span", "Febbre o brividi").parentElement).toHaveProperty("disabled", true);
    await click(byText(".tracker-symptom span", "Tosse").parentElement);
    await click(byText(".tracker-symptom span", "Stanchezza").parentElement);
    await click(byText(".tracker-symptoms .modal-button", "Salva"));
    await until(() => !$(".tracker-symptoms"));
    expect(await db.select("SELECT slot, symptom_key FROM tracker_symptom_entries ORDER BY slot")).toEqual([
      { slot: 0, symptom_key: "headache" },
      { slot: 1, symptom_key: "fatigue" },
      { slot: 2, symptom_key: "nausea" },
    ]);
    await click(byText(".tracker-day__summary-button strong", "Aggiungi il sonno"));
    await interact(() => {
      $(".tracker-sleep input")!.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
    });
    expect($(".tracker-sleep")).toBeNull();
    expect($(".tracker-day")).not.toBeNull();
  });
});

describe("time tracker", () => {
  const openTime = async (timer: unknown) => {
    await openApp("Tracker", ".tracker-page", { "kelvara.timeDurnix.activeTimer": JSON.stringify(timer) });
    await click(byText(".tracker-page__modes [role=tab]", "Time Durnix"));
    await until(() => $(".time-durnix__controls select option"), FIRST_LOAD_TIMEOUT);
  };

  it("reports a stored start that cannot be read instead of showing a running timer", async () => {
    await openTime({ activityId: "00000000-0000-4000-8000-000000000302", startedAt: "ieri sera" });
    expect($(".time-durnix__notice")?.textContent).toContain('Il timer salvato non è leggibile (avvio "ieri sera")');
    expect($(".time-durnix__timer.is-live")).toBeNull();
    expect(localStorage.getItem("kelvara.timeDurnix.activeTimer")).toBeNull();
  });

  it("restarts from now a timer whose start lies in the future, and says so", async () => {
    await openTime({ activityId: "00000000-0000-4000-8000-000000000302", startedAt: new Date(Date.now() + 3_600_000).toISOString() });
    expect($(".time-durnix__notice")?.textContent).toContain("è nel futuro");
    // Seconds since the page started it (a slow machine may take a few), never the hour ahead.
    expect($(".time-durnix__elapsed strong")?.textContent).toMatch(/^0:00:\d\d$/);
    const stored = JSON.parse(localStorage.getItem("kelvara.timeDurnix.activeTimer")!) as { startedAt: string };
    expect(Math.abs(new Date(stored.startedAt).getTime() - Date.now())).toBeLessThan(60_000);
  });

  it("moves a timer of an activity this database lacks onto the first active one", async () => {
    await openTime({ activityId: "another-profile", startedAt: new Date(Date.now() - 60_000).toISOString() });
    await until(() => $(".time-durnix__notice"));
    expect($(".time-durnix__notice")?.textContent).toContain('il timer continua su "Lavoro"');
    expect(JSON.parse(localStorage.getItem("kelvara.timeDurnix.activeTimer")!)).toMatchObject({ activityId: "00000000-0000-4000-8000-000000000301" });
  });

  it("stops a timer found running after 23 hours at its start plus 23 hours, dated by its start", async () => {
    const start = new Date(Date.now() - 24 * 3_600_000);
    await openTime({ activityId: "00000000-0000-4000-8000-000000000302", startedAt: start.toISOString() });
    await until(async () => (await db.select("SELECT id FROM time_durnix_blocks")).length === 1);
    const [block] = await db.select<{ started_at: string; ended_at: string; date: string; activity_id: string }>(
      "SELECT started_at, ended_at, date, activity_id FROM time_durnix_blocks",
    );
    const startDay = `${start.getFullYear()}-${String(start.getMonth() + 1).padStart(2, "0")}-${String(start.getDate()).padStart(2, "0")}`;
    expect(block).toEqual({
      started_at: start.toISOString(),
      ended_at: new Date(start.getTime() + 23 * 3_600_000).toISOString(),
      date: startDay,
      activity_id: "00000000-0000-4000-8000-000000000302",
    });
    await until(() => $(".time-durnix__start"));
    expect(localStorage.getItem("kelvara.timeDurnix.activeTimer")).toBeNull();
  });
  it("keeps the timer running when its block cannot be stored, so that no time is lost", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const startedAt = new Date(Date.now() - 10 * 60_000).toISOString();
    await openTime({ activityId: "00000000-0000-4000-8000-000000000301", startedAt });
    await db.execute("CREATE TRIGGER no_blocks BEFORE INSERT ON time_durnix_blocks BEGIN SELECT RAISE(ABORT, 'no'); END");
    await click($(".time-durnix__stop"));
    await until(() => $('[role="alert"]')?.textContent?.includes("Non sono riuscito a salvare il blocco di tempo."));
    expect($(".time-durnix__timer.is-live")).not.toBeNull();
    expect(JSON.parse(localStorage.getItem("kelvara.timeDurnix.activeTimer")!)).toMatchObject({ startedAt });
  });
});

describe("measurements", () => {
  it("copies the left value to a linked right one, reads commas, and refuses to save what it cannot read", async () => {
    await openApp("Misurazioni", ".measurements-entry__save:not([disabled])", { "kelvara.sync.modulePrefs": JSON.stringify({ measurements: true }) });
    const pair = (metric: string) => all<HTMLInputElement>(`[data-metric="${metric}"] input[type=text]`);
    await type(pair("bicep")[0], "35,5");
    await until(() => pair("bicep").every((input) => input.value === "35,5"));
    expect(pair("bicep")[1].disabled).toBe(true);
    await click($('[data-metric="calf"] input[type=checkbox]'));
    await type(pair("calf")[0], "38");
    await type(pair("calf")[1], "37,6");
    await type(pair("waist")[0], "8O");
    expect($(".measurements-page__status")?.textContent).toBe("Modifiche non salvate");
    await click($(".measurements-entry__save"));
    expect($(".measurements-entry .error-banner")?.textContent).toBe("Alcuni valori non sono numeri leggibili: correggili prima di salvare.");
    expect(await db.select("SELECT date FROM measurement_entries")).toEqual([]);

    await type(pair("waist")[0], "80,5");
    await click($(".measurements-entry__save"));
    await until(async () => (await db.select("SELECT date FROM measurement_entries")).length === 1);
    expect(await db.select("SELECT bicep_left, bicep_right, calf_left, calf_right, waist, chest FROM measurement_entries")).toEqual([
      { bicep_left: 35.5, bicep_right: 35.5, calf_left: 38, calf_right: 37.6, waist: 80.5, chest: null },
    ]);
    await until(() => $(".measurements-page__status")?.textContent?.startsWith("Ultimo salvataggio"));
    expect(localStorage.getItem("kelvara.sync-update-requested-at")).not.toBeNull();
  });
});
