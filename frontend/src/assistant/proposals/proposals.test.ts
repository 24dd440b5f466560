import { describe, expect, it } from "vitest";
import { testColumn, testProject } from "../../boards/testing";
import type { BoardData } from "../../boards/types";
import type { AiCatalogItem } from "../context/workoutTypes";
import { extractRecipeProposal } from "./recipeProposal";
import { extractWorkoutRoutineProposal, resolveAiRoutine, type AiRoutineProposal } from "./routineProposal";
import { extractTaskProposals, planTaskProposals } from "./taskProposals";

const fence = (kind: string, body: string) => `\`\`\`${kind}\n${body}\n\`\`\``;
const tasksBlock = (value: unknown) => fence("task-proposal", JSON.stringify(value));

describe("task proposal blocks", () => {
  it.each([
    ["a sentence and an empty list", `Ecco.\n${tasksBlock([])}`, null],
    ["a body that is not JSON", `Ecco.\n${fence("task-proposal", "[{title: Spesa}]")}`, null],
    ["an object instead of a list", `Ecco.\n${tasksBlock({ title: "Spesa" })}`, null],
    ["a fence of another kind", `Ecco.\n${fence("json", JSON.stringify([{ title: "Spesa" }]))}`, null],
    ["a block not closed on its own line", `Ecco.\n\`\`\`task-proposal\n[{"title":"Spesa"}]\`\`\``, null],
  ])("leave the text unchanged for %s", (_case, text, proposals) => {
    expect(extractTaskProposals(text)).toEqual({ cleanText: text, proposals });
  });

  it("take the first block and leave a second one in the text", () => {
    const second = tasksBlock([{ title: "Due" }]);
    const text = `  Prima.\n${tasksBlock([{ title: "Uno", effort: 3 }])}\nPoi.\n${second}\n`;
    expect(extractTaskProposals(text)).toEqual({ cleanText: `Prima.\n\nPoi.\n${second}`, proposals: [{ title: "Uno", effort: 3 }] });
  });

  it("never throw on hostile text", () => {
    for (const text of ["", "```task-proposal\n", "```task-proposal\n\n```", `${"```task-proposal\n[".repeat(500)}`, "\u0000```task-proposal\nnull\n```"]) {
      expect(() => extractTaskProposals(text)).not.toThrow();
    }
  });
});

describe("placing task proposals on the board", () => {
  const project = (id: string, parentProjectId: string | null = null) => testProject(id, { parentProjectId });
  const column = testColumn;
  const data: BoardData = {
    projects: [project("work"), project("home"), project("side", "work")],
    columns: [
      column("w-arch", "work", "Archiviato", 0),
      column("w-doing", "work", "In corso", 2),
      column("w-todo", "work", "Da fare", 1),
      column("h-todo", "home", "Da fare", 0),
      column("e-arch", "empty", "Archiviato", 0),
    ],
    tasks: [],
    checklistItems: [],
  };
  const place = (proposal: Record<string, unknown>, selected: string | null = null) => planTaskProposals([proposal], data, selected)[0];

  it("puts each task where its column, workspace or the board's selection says", () => {
    expect(place({ title: " Spesa ", projectId: "home", columnId: "w-doing" })).toEqual({
      projectId: "work",
      columnId: "w-doing",
      title: "Spesa",
      notes: "",
      effort: "Nessuna",
      startDate: null,
      dueDate: null,
    });
    expect(place({ title: "a", projectId: "home", columnId: "gone" })).toMatchObject({ projectId: "home", columnId: "h-todo" });
    expect(place({ title: "a" }, "work")).toMatchObject({ projectId: "work", columnId: "w-todo" });
    expect(place({ title: "a", projectId: "side" })).toMatchObject({ projectId: "side", columnId: "w-todo" });
  });

  it.each([
    ["no workspace in the all-workspaces view", { title: "a" }, "__all__", "AI task proposal has invalid projectId: "],
    ["an unknown workspace", { title: "a", projectId: "nope" }, null, "AI task proposal has invalid projectId: nope"],
  ])("refuses %s", (_case, proposal, selected, message) => {
    expect(() => place(proposal, selected)).toThrow(message);
  });

  it("refuses a workspace whose only column is the archive", () => {
    const withEmpty = { ...data, projects: [...data.projects, project("empty")] };
    expect(() => planTaskProposals([{ title: "a", projectId: "empty" }], withEmpty, null)).toThrow("AI task proposal has no usable column for projectId: empty");
  });

  it.each([
    ["a title that is not text", { title: 42 }, "AI task proposal 2 has no title."],
    ["a blank title", { title: "   " }, "AI task proposal 2 has no title."],
    ["an effort off the scale", { title: "a", effort: "Massima" }, 'AI task proposal 2 has an effort outside Urgente, Alta, Normale, Bassa, Nessuna: "Massima"'],
    ["a date that does not exist", { title: "a", dueDate: "2026-02-30" }, 'AI task proposal 2 has a dueDate that is not a YYYY-MM-DD date: "2026-02-30"'],
    ["a date in another form", { title: "a", startDate: "10/03/2026" }, 'AI task proposal 2 has a startDate that is not a YYYY-MM-DD date: "10/03/2026"'],
    ["notes that are an object", { title: "a", notes: { html: "<b>" } }, "AI task proposal 2 has a notes that is not text."],
    ["not an object", "Spesa", "AI task proposal 2 is not an object."],
  ])("checks every proposal before any is placed: %s", (_case, bad, message) => {
    expect(() => planTaskProposals([{ title: "buono" }, bad], data, "work")).toThrow(message);
  });

  it("keeps the proposed effort, dates and notes", () => {
    expect(place({ title: "a", effort: "Alta", dueDate: "2024-02-29", startDate: "", notes: "dettagli" }, "home")).toEqual({
      projectId: "home",
      columnId: "h-todo",
      title: "a",
      notes: "dettagli",
      effort: "Alta",
      startDate: null,
      dueDate: "2024-02-29",
    });
  });
});

describe("workout routine proposals", () => {
  const block = (value: unknown) => `Scheda pronta.\n${fence("workout-routine-proposal", JSON.stringify(value))}`;

  it("normalises names, colours and sets, dropping what holds nothing", () => {
    const { cleanText, proposal } = extractWorkoutRoutineProposal(
      block({
        name: `  ${"P".repeat(90)} `,
        color: "   ",
        exercises: [
          { exerciseTitle: " Panca ", catalogKey: " repdb:bench ", sets: [{ targetReps: 9.6, targetWeightKg: -5 }, { restSeconds: 30 }, "x", { targetDurationSeconds: "lungo" }] },
          { exerciseTitle: "", sets: [{ targetReps: 10 }] },
          { exerciseTitle: "Plank", sets: "tre" },
          { exerciseTitle: "Croci", catalogKey: "", sets: [{ targetReps: 12, restSeconds: 45.4 }] },
        ],
      }),
    );
    expect(cleanText).toBe("Scheda pronta.");
    expect(proposal).toEqual({
      name: "P".repeat(80),
      exercises: [
        {
          exerciseTitle: "Panca",
          catalogKey: "repdb:bench",
          sets: [
            { targetReps: 10, targetWeightKg: 0, targetDurationSeconds: null, restSeconds: 90 },
            { targetReps: null, targetWeightKg: null, targetDurationSeconds: 0, restSeconds: 90 },
          ],
        },
        { exerciseTitle: "Croci", catalogKey: null, sets: [{ targetReps: 12, targetWeightKg: null, targetDurationSeconds: null, restSeconds: 45 }] },
      ],
    });
  });

  it.each([
    ["a blank name", { name: " ", exercises: [{ exerciseTitle: "a", sets: [{ targetReps: 1 }] }] }],
    ["a name that is not text", { name: 7, exercises: [{ exerciseTitle: "a", sets: [{ targetReps: 1 }] }] }],
    ["no exercise left", { name: "A", exercises: [{ exerciseTitle: "a", sets: [{}] }] }],
    ["exercises that are not a list", { name: "A", exercises: { exerciseTitle: "a" } }],
  ])("refuses %s", (_case, value) => {
    const text = block(value);
    expect(extractWorkoutRoutineProposal(text)).toEqual({ cleanText: text, proposal: null });
  });

  const catalog: AiCatalogItem[] = [
    { key: "repdb:bench", exerciseTitle: "Panca piana", nameIt: "Panca piana", nameEn: "Bench press", primaryMuscle: "", secondaryMuscles: [], equipment: [], exerciseType: "weight_reps" },
    { key: "repdb:fly", exerciseTitle: "Croci", nameIt: "Croci ai cavi", nameEn: "Cable fly", primaryMuscle: "", secondaryMuscles: [], equipment: [], exerciseType: "weight_reps" },
    { key: "repdb:fly2", exerciseTitle: "Croci", nameIt: "Croci con manubri", nameEn: "Dumbbell fly", primaryMuscle: "", secondaryMuscles: [], equipment: [], exerciseType: "weight_reps" },
  ];
  const set = (fields: Partial<AiRoutineProposal["exercises"][number]["sets"][number]>) => ({ targetReps: 10, targetWeightKg: null, targetDurationSeconds: null, restSeconds: 90, ...fields });
  const routine = (exercises: AiRoutineProposal["exercises"]): AiRoutineProposal => ({ name: " Spinta ", exercises });

  it("resolves exercises by key or by one matching name, keeping sets within bounds", () => {
    const resolved = resolveAiRoutine(
      routine([
        { exerciseTitle: "whatever", catalogKey: "repdb:bench", sets: [set({ targetReps: 1001, targetWeightKg: 80, restSeconds: 5000 }), set({ targetReps: 0 })] },
        { exerciseTitle: "CROCI, ai cavi!", catalogKey: "12", sets: [set({ targetWeightKg: 2001, targetDurationSeconds: 86401, targetReps: 8 })] },
      ]),
      catalog,
      "en",
    );
    expect(resolved).toEqual({
      name: "Spinta",
      color: "#4fd37b",
      exercises: [
        { catalogKey: "repdb:bench", exerciseTitle: "Bench press", sets: [{ targetReps: null, targetWeightKg: 80, targetDurationSeconds: null, restSeconds: 3600 }] },
        { catalogKey: "repdb:fly", exerciseTitle: "Cable fly", sets: [{ targetReps: 8, targetWeightKg: null, targetDurationSeconds: null, restSeconds: 90 }] },
      ],
    });
  });

  it.each([
    ["a name two entries share", [{ exerciseTitle: "croci", catalogKey: null, sets: [set({})] }], "croci"],
    ["an exercise whose sets all fall outside the bounds", [{ exerciseTitle: "Panca piana", catalogKey: null, sets: [set({ targetReps: 0 })] }], "Panca piana"],
    ["an unknown exercise", [{ exerciseTitle: "Salto mortale", catalogKey: "repdb:flip", sets: [set({})] }, { exerciseTitle: "Panca piana", catalogKey: null, sets: [set({})] }], "Salto mortale"],
  ])("refuses the whole routine for %s", (_case, exercises, named) => {
    expect(() => resolveAiRoutine(routine(exercises), catalog, "it")).toThrow(`AI workout routine contains exercises outside the local catalog: ${named}`);
  });
});

describe("recipe proposals", () => {
  const block = (value: unknown) => `Prova questa.\n${fence("recipe-proposal", JSON.stringify(value))}\nBuon appetito.`;

  it("normalises every field to the recipe's vocabulary and bounds", () => {
    const { cleanText, proposal } = extractRecipeProposal(
      block({
        name: ` ${"R".repeat(130)} `,
        description: 5,
        baseServings: 0,
        prepMinutes: 12.6,
        cookMinutes: "venti",
        mealCategory: "brunch",
        tags: ["fast", "spicy", 3, "lowCarb"],
        kcalTotal: 640.4,
        proteinG: -3,
        carbsG: "50",
        fatsG: 20.5,
        notes: " nota ",
        ingredients: [
          { name: " Farina ", quantity: 2, unit: "cups", category: " Dispensa ", optional: "sì", notes: "" },
          { name: "", quantity: 1 },
          "uovo",
          { name: "Latte", quantity: -1, unit: " ml " },
        ],
        steps: [{ text: " Mescola ", timerSeconds: 0 }, { text: "" }, { text: "Cuoci", timerSeconds: 300.4 }],
      }),
    );
    expect(cleanText).toBe("Prova questa.\n\nBuon appetito.");
    expect(proposal).toEqual({
      name: "R".repeat(120),
      description: "",
      baseServings: 1,
      prepMinutes: 13,
      cookMinutes: null,
      mealCategory: "lunch",
      tags: ["fast", "lowCarb"],
      kcalTotal: 640,
      proteinG: 0,
      carbsG: 0,
      fatsG: 21,
      notes: "nota",
      ingredients: [
        { name: "Farina", quantity: 2, unit: "g", category: "Dispensa", optional: true, notes: "" },
        { name: "Latte", quantity: 0, unit: "ml", category: "", optional: false, notes: "" },
      ],
      steps: [
        { text: "Mescola", timerSeconds: null },
        { text: "Cuoci", timerSeconds: 300 },
      ],
    });
  });

  it.each([
    ["no name", { name: " ", ingredients: [{ name: "a" }], steps: [{ text: "b" }] }],
    ["no ingredient with a name", { name: "A", ingredients: [{ name: " " }], steps: [{ text: "b" }] }],
    ["no step", { name: "A", ingredients: [{ name: "a" }], steps: "mescola" }],
    ["a list instead of an object", [{ name: "A" }]],
  ])("refuses %s", (_case, value) => {
    const text = block(value);
    expect(extractRecipeProposal(text)).toEqual({ cleanText: text, proposal: null });
  });
});
