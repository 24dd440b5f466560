import { describe, expect, it } from "vitest";
import { exerciseCatalogKey, findCatalogExercise } from "../catalog/lookup";
import { compareSessionSets, groupByMonth, momentOf, moveInOrder, PRESET_ORDER_KEYS, sessionViews, typeExercises, typeOptions, type SessionSet, type SessionView } from "./history";
import { history } from "./testData";

describe("session views", () => {
  it("dates a session by its start, else its end, its creation or its day, newest first and ties by id in reverse", () => {
    const data = history(["a", "b", "c", "d", "e", "x"].map((id, index) => ({ id, date: `2026-03-0${index + 1}` })));
    const [a, b, c, d, e, x] = data.sessions;
    Object.assign(b, { startedAt: null, endedAt: "2026-03-02T11:00:00.000Z" });
    Object.assign(c, { startedAt: null, endedAt: null });
    Object.assign(d, { startedAt: null, endedAt: null, createdAt: "" });
    Object.assign(e, { startedAt: a.startedAt });
    Object.assign(x, { startedAt: null, endedAt: null, createdAt: "", performedOn: null });
    expect(sessionViews(data).map((view) => [view.id, view.date])).toEqual([
      ["d", "2026-03-04"],
      ["c", "2026-03-03T10:00:00.000Z"],
      ["b", "2026-03-02T11:00:00.000Z"],
      ["e", "2026-03-01T10:00:00.000Z"],
      ["a", "2026-03-01T10:00:00.000Z"],
      ["x", null],
    ]);
  });

  it("sums the sets' volume and counts each exercise once", () => {
    const [view] = sessionViews(
      history([{ id: "p", title: "  Push ", date: "2026-03-01", exercises: [{ title: "Panca", sets: [[80, 5], [82.5, 4]] }, { title: "Croci", sets: [[null, 12]] }, { title: "Panca", sets: [[60, 10]] }] }]),
    );
    expect([view.title, view.volume, view.exerciseCount, view.sets.length]).toEqual(["Push", 80 * 5 + 82.5 * 4 + 600, 2, 4]);
  });

  it("reads a bare day as local midnight and refuses what is not a date", () => {
    expect(momentOf("2026-03-04")?.getTime()).toBe(new Date(2026, 2, 4).getTime());
    expect(momentOf("2026-03-04T10:00:00.000Z")?.toISOString()).toBe("2026-03-04T10:00:00.000Z");
    expect([momentOf("not a date"), momentOf(""), momentOf(null)]).toEqual([null, null, null]);
  });

  it("groups sessions without a date apart, and offers each type once, marking those only imports carry", () => {
    const data = history([
      { id: "1", title: "Push", date: "2026-03-05", source: "hevy" },
      { id: "2", title: "Push", date: "2026-03-04" },
      { id: "3", title: "Legs", date: "2026-02-20", source: "hevy" },
      { id: "4", title: "arms", date: "2026-02-10", source: "hevy" },
      { id: "5", title: "Legs", date: "2026-02-01", source: "hevy" },
    ]);
    Object.assign(data.sessions[4], { startedAt: "broken", createdAt: "", performedOn: null });
    const views = sessionViews(data);
    expect(groupByMonth(views).map((group) => [group.month, group.sessions.map((view) => view.id)])).toEqual([
      ["2026-03", ["1", "2"]],
      ["2026-02", ["3", "4"]],
      [null, ["5"]],
    ]);
    expect(typeOptions(views, "it")).toEqual([
      { title: "arms", importedOnly: true },
      { title: "Legs", importedOnly: true },
      { title: "Push", importedOnly: false },
    ]);
  });
});

describe("set comparison", () => {
  const set = (exerciseTitle: string, setIndex: number | null, weightKg: number, reps: number, exerciseTemplateId: string | null = null): SessionSet => ({
    exerciseTitle,
    exerciseTemplateId,
    setIndex,
    reps,
    weightKg,
    distanceMeters: null,
    durationSeconds: null,
    setType: null,
  });
  const view = (id: string, sets: SessionSet[]): SessionView => ({ id, title: "Legs", date: null, durationSeconds: null, ignored: false, source: "manual", sets, volume: 0, exerciseCount: 0 });

  it("numbers sets without an index by their place, skips untitled ones and takes the template from either side", () => {
    const a = view("a", [set("Squat", null, 100, 5), set("  ", 1, 500, 5), set("Squat", null, 90, 6)]);
    const b = view("b", [set("Squat", 2, 95, 6, "D04AC939")]);
    const blocks = compareSessionSets(a, b, [], "it");
    expect(blocks.map((block) => [block.exerciseTitle, block.templateId, block.setsA, block.setsB, block.volumeA, block.volumeB])).toEqual([["Squat", "D04AC939", 2, 1, 1040, 570]]);
    expect(blocks[0].rows.map((row) => [row.number, row.weightDiff, row.repsDiff, row.volumeDiff])).toEqual([
      [1, 100, 5, 500],
      [2, -95, -6, -570],
      [3, 90, 6, 540],
    ]);
  });

  it("takes each exercise's template from session A first, then B, and orders by the given order, then by name", () => {
    const a = view("a", [set("Squat", 1, 100, 5, "A-SQUAT"), set("Curl", 1, 10, 10), set("Bicipiti", 1, 12, 10)]);
    const b = view("b", [set("Stacco", 1, 140, 3, "B-STACCO"), set("Squat", 1, 95, 5, "B-SQUAT"), set("Affondi", 1, 20, 10, "B-AFFONDI")]);
    const order = [exerciseCatalogKey("Squat", "A-SQUAT"), exerciseCatalogKey("Affondi", "B-AFFONDI")];
    const blocks = compareSessionSets(a, b, order, "it");
    expect(blocks.map((block) => [block.exerciseTitle, block.templateId])).toEqual([
      ["Squat", "A-SQUAT"],
      ["Affondi", "B-AFFONDI"],
      ["Bicipiti", null],
      ["Curl", null],
      ["Stacco", "B-STACCO"],
    ]);
  });
});

describe("a type's exercises", () => {
  it("lists only the type's exercises, named as the newest session names them", () => {
    const views = sessionViews(
      history([
        { id: "new", title: "Legs", date: "2026-03-05", exercises: [{ title: "Squat", sets: [[100, 5]] }] },
        { id: "old", title: "Legs", date: "2026-01-05", exercises: [{ title: "squat", sets: [[90, 5]] }, { title: "Affondi", sets: [[20, 10]] }, { title: "Stretch", templateId: "527DA061", sets: [[null, 1]] }] },
        { id: "push", title: "Push", date: "2026-03-06", exercises: [{ title: "Croci", sets: [[10, 10]] }] },
      ]),
    );
    const exercises = typeExercises(views, "Legs", "it", "it");
    // The first preset exercise leads; the others follow by name.
    expect(exercises.map((exercise) => exercise.key)).toEqual([PRESET_ORDER_KEYS[0], "name:affondi", "name:squat"]);
    expect(exercises.slice(1)).toEqual([
      { key: "name:affondi", name: "Affondi" },
      { key: "name:squat", name: "Squat" },
    ]);
  });
});

describe("exercise order", () => {
  it("leads with preset exercises that are each in the catalogue, once", () => {
    expect(PRESET_ORDER_KEYS.filter((key) => findCatalogExercise(key) === undefined)).toEqual([]);
    expect(new Set(PRESET_ORDER_KEYS).size).toBe(PRESET_ORDER_KEYS.length);
  });

  it.each<[string, -1 | 1, string[]]>([
    ["b", -1, ["b", "a", "c"]],
    ["b", 1, ["a", "c", "b"]],
    ["a", 1, ["b", "a", "c"]],
    ["a", -1, ["a", "b", "c"]],
    ["c", 1, ["a", "b", "c"]],
    ["z", 1, ["a", "b", "c"]],
  ])("moves %s by %s", (key, step, expected) => {
    const order = ["a", "b", "c"];
    expect(moveInOrder(order, key, step)).toEqual(expected);
    expect(order).toEqual(["a", "b", "c"]);
  });
});
