// @vitest-environment jsdom
// Home's today form against the real host: toggles save at once, typing after a pause and
// with a decimal comma, a save's echo never resets typing, and the form keeps to today's own
// row whatever month the tracker page shows.
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import type { SqlDatabase } from "../../src/host";
import { click, interact, type Rendered } from "../../src/testing/render";
import { startHarness, type Harness } from "../harness";
import { $, all, byText, FIRST_LOAD_TIMEOUT, renderShellOnNewProfile, setValue, until } from "../shell-page";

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
});

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const pad = (value: number) => String(value).padStart(2, "0");
const dateOf = (date: Date) => `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
const today = () => dateOf(new Date());
const daysAgo = (count: number) => {
  const now = new Date();
  return dateOf(new Date(now.getFullYear(), now.getMonth(), now.getDate() - count));
};

const dayWrites = () =>
  host.calls.filter((call) => call.cmd === "plugin:sql|execute" && String(call.args.query).startsWith("INSERT INTO tracker_entries")).length;
const storedDay = async () => (await db.select("SELECT * FROM tracker_entries WHERE date = $1", [today()]))[0] as Record<string, unknown> | undefined;
const weightField = () => $<HTMLInputElement>(".home-tile--weight input")!;
const type = (input: HTMLInputElement | HTMLTextAreaElement, value: string) => interact(() => setValue(input, value));
const habit = (label: string) => byText(".home-habit", label);

async function openHome(headerVisibility: Record<string, boolean> = {}) {
  ({ view, db } = await renderShellOnNewProfile("Home", {
    "quorvel.header-section-visibility": JSON.stringify({ home: true, ...headerVisibility }),
    "kelvara.sync.modulePrefs": JSON.stringify({ tracker: true }),
  }));
  await until(() => $('.home-today[aria-busy="false"] .home-habit'), FIRST_LOAD_TIMEOUT);
}

describe("home's today form", () => {
  it("saves a toggle at once with what was typed, and typing once after a pause, reading a decimal comma", async () => {
    await openHome();
    const before = dayWrites();
    await interact(() => {
      setValue(weightField(), "7");
      setValue(weightField(), "72");
      setValue(weightField(), "72,4");
    });
    await until(async () => (await storedDay())?.weight_kg === 72.4);
    await pause(450);
    expect(dayWrites() - before).toBe(1);

    // A toggle does not wait: it stores the typed notes with it, and the waiting save is dropped.
    // On a busy machine the notes' own save may run before the click; from the click on, the
    // toggle's is the only write.
    await type($<HTMLTextAreaElement>(".home-tile--notes textarea")!, "Giornata buona");
    const beforeToggle = dayWrites();
    await click(habit("Lettura"));
    expect(habit("Lettura").getAttribute("aria-pressed")).toBe("true");
    await until(async () => (await storedDay())?.read_book === 1);
    expect(await storedDay()).toMatchObject({ weight_kg: 72.4, notes: "Giornata buona" });
    await pause(450);
    expect(dayWrites() - beforeToggle).toBe(1);
    expect(localStorage.getItem("kelvara.sync-update-requested-at")).not.toBeNull();

    // Something that is not a number is held back, not stored as nothing.
    await type(weightField(), "72,4kg");
    await pause(450);
    expect(dayWrites() - beforeToggle).toBe(1);
    expect((await storedDay())?.weight_kg).toBe(72.4);
  });

  it("keeps typing through a save's late echo, and takes a change stored elsewhere once nothing waits", async () => {
    await openHome();
    const store = await import("../../src/tracker/store/trackerStore");
    await type(weightField(), "81,5");
    await until(async () => (await storedDay())?.weight_kg === 81.5);
    const echo = store.trackerStore.get().recentDays.days.find((day) => day.date === today())!;
    await type(weightField(), "81,55");
    // An earlier state of the day lands while the typed change still waits.
    await interact(() => store.replaceLoadedEntry({ ...echo }));
    expect(weightField().value).toBe("81,55");
    await until(async () => (await storedDay())?.weight_kg === 81.55);
    expect(weightField().value).toBe("81,55");

    // Nothing waits: another device's change is shown.
    await db.execute("UPDATE tracker_entries SET weight_kg = 79.9, meditation = 1 WHERE date = $1", [today()]);
    await interact(() => store.reloadRecentDays());
    await until(() => weightField().value === "79,9");
    expect(habit("Meditazione").getAttribute("aria-pressed")).toBe("true");
  });

  it("reads and writes today's own row while the tracker shows another month, with the streak of the days up to today", async () => {
    await openHome();
    const now = new Date().toISOString();
    for (const date of [daysAgo(2), daysAgo(1)]) {
      await db.execute("INSERT INTO tracker_entries (date, weight_kg, notes, updated_at) VALUES ($1, 80, '', $2)", [date, now]);
    }
    await db.execute("INSERT INTO tracker_entries (date, weight_kg, notes, skincare, updated_at) VALUES ($1, 80.6, 'Nota di oggi', 1, $2)", [today(), now]);

    await click(byText(".top-header button", "Tracker"));
    await until(() => $('.tracker-calendar[aria-busy="false"]'), FIRST_LOAD_TIMEOUT);
    await click($('.tracker-period__step[aria-label="Periodo successivo"]'));
    await until(() => $('.tracker-calendar[aria-busy="false"]') && !all(".tracker-row").some((row) => row.getAttribute("data-date") === today()));
    await click(byText(".top-header button", "Home"));
    await until(() => weightField()?.value === "80,6");
    expect($(".home-streak")?.textContent).toBe("3 giorni di fila");
    expect($(".home-weight__difference")?.textContent).toContain("+0,6 kg");
    expect($<HTMLTextAreaElement>(".home-tile--notes textarea")!.value).toBe("Nota di oggi");

    await click(habit("Lettura"));
    await until(async () => (await storedDay())?.read_book === 1);
    expect(await storedDay()).toMatchObject({ weight_kg: 80.6, notes: "Nota di oggi", skincare: 1 });
    const store = await import("../../src/tracker/store/trackerStore");
    expect(store.trackerStore.get().records?.entries.some((entry) => entry.date === today())).toBe(false);
  });

  it("locks the sport while a recorded workout fills today", async () => {
    await openHome();
    const now = new Date().toISOString();
    await db.execute(
      `INSERT INTO workout_sessions (id, source, title, performed_on, duration_seconds, ignored, created_at, updated_at)
       VALUES ('s1', 'manual', 'Push', $1, 2700, 0, $2, $2)`,
      [today(), now],
    );
    const store = await import("../../src/tracker/store/trackerStore");
    await interact(() => store.reloadRecentDays());
    await until(() => $(".home-tile--sport .tracker-field__hint"));
    expect(byText(".home-tile--sport .tracker-toggle button", "Fatto")).toMatchObject({ disabled: true });
    expect(byText(".home-tile--sport .tracker-toggle button", "Fatto").getAttribute("aria-pressed")).toBe("true");
    expect($<HTMLInputElement>(".home-tile--sport .tracker-field input")!.value).toBe("45");
    await click(habit("Lettura"));
    await until(async () => (await storedDay())?.read_book === 1);
    expect(await storedDay()).toMatchObject({ did_workout: 1, workout_minutes: 45, workout_type: "Push" });
  });

  it("locks the nutrition while the food diary fills today, and heads the tile with the diary's kcal until some are typed", async () => {
    await openHome();
    const now = new Date().toISOString();
    await db.execute("INSERT INTO nutrition_foods (id, name, kcal_per_100g, protein_per_100g, created_at, updated_at) VALUES ('f1', 'Riso', 350, 7, $1, $1)", [now]);
    await db.execute("INSERT INTO nutrition_meal_entries (id, date, meal_type, food_id, grams, created_at, updated_at) VALUES ('m1', $1, 'lunch', 'f1', 80, $2, $2)", [today(), now]);
    const store = await import("../../src/tracker/store/trackerStore");
    await interact(() => store.reloadRecentDays());
    await until(() => $(".home-tile--nutrition .tracker-field__hint"));
    expect($(".home-tile--nutrition .home-tile__count")?.textContent).toBe("280 kcal");
    expect(all<HTMLInputElement>(".home-tile--nutrition input").every((input) => input.disabled)).toBe(true);
    expect($<HTMLInputElement>(".home-tile--nutrition input")!.value).toBe("5,6");
    await click(habit("Lettura"));
    await until(async () => (await storedDay())?.read_book === 1);
    expect(await storedDay()).toMatchObject({ kcal_total: 280, protein_g: 5.6 });
  });
});

describe("home's widgets", () => {
  it("show a section's summary only while its header entry is shown and it has something to show", async () => {
    await openHome({ reading: false });
    const now = new Date().toISOString();
    await db.execute("INSERT INTO reading_items (id, status, title, category, created_at, updated_at) VALUES ('b1', 'in-lettura', 'Un libro', 'altro', $1, $1)", [now]);
    await db.execute("INSERT INTO quarter_goals (id, year, quarter, title, metric_label, created_at, updated_at) VALUES ('g1', 2001, 1, 'Passato', 'km', $1, $1)", [now]);
    await db.execute("INSERT INTO measurement_entries (date, chest, updated_at) VALUES ('2026-01-05', 100, $1)", [now]);
    const [reading, goals, measurements] = await Promise.all([
      import("../../src/collections/reading/store"),
      import("../../src/collections/goals/store"),
      import("../../src/tracker/measurements/measurementsStore"),
    ]);
    await interact(() => Promise.all([reading.reloadReading(), goals.reloadGoals(), measurements.reloadMeasurements()]).then(() => undefined));
    await until(() => $(".home-widget--measurement"));
    expect($(".home-widget--measurement")?.textContent).toContain("Petto100 cm");
    expect($(".home-widget--reading")).toBeNull();
    expect($(".home-widget--goal")).toBeNull();
    expect($(".home-widget--wallet")).toBeNull();

    await click($(".home-widget--measurement"));
    await until(() => $('.page-shell[data-section="measurements"]'));
  });
});
