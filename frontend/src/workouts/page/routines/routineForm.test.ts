import { describe, expect, it } from "vitest";
import { isUnreadableNumber, numberText, typedNumber } from "../../../shell/numberReader";
import { addExercise, addSet, exercisesIn, removeSet, routineForm, routineToSave, setField, type NumberTexts, type RoutineDraft, type RoutineForm } from "./routineForm";

const it_: NumberTexts = { text: (value) => numberText(value, "it"), value: (text) => typedNumber(text, "it"), unreadable: (text) => isUnreadableNumber(text, "it") };

const stored: RoutineDraft = {
  id: "r1",
  name: "Gambe",
  color: "#4ecdc4",
  exercises: [
    {
      id: "e1",
      catalogKey: "squat",
      exerciseTitle: "Squat",
      position: 0,
      sets: [
        { id: "s1", setIndex: 0, targetReps: 5, targetWeightKg: 102.5, targetDurationSeconds: null, restSeconds: 180 },
        { id: "s2", setIndex: 1, targetReps: null, targetWeightKg: null, targetDurationSeconds: 45, restSeconds: 60 },
      ],
    },
    { id: "e2", catalogKey: "plank", exerciseTitle: "Plank", position: 1, sets: [{ id: "s3", setIndex: 0, targetReps: null, targetWeightKg: null, targetDurationSeconds: 60, restSeconds: 90 }] },
  ],
};

const edited = (patch: RoutineForm) => ({ ...routineForm(stored, it_), ...patch });
const firstSet = (form: RoutineForm) => {
  const saved = routineToSave("r1", form, it_);
  if (!("routine" in saved)) throw new Error(`not saved: ${saved.problem}`);
  return saved.routine.exercises[0].sets[0];
};

describe("the routine form", () => {
  it("stores an untouched routine exactly as it was", () => {
    expect(routineToSave("r1", routineForm(stored, it_), it_)).toEqual({ routine: stored });
  });

  it.each([
    ["a weight in Italian", "weight", "62,5", { targetWeightKg: 62.5 }],
    ["a weight below zero", "weight", "-5", { targetWeightKg: 0 }],
    ["an empty weight", "weight", "", { targetWeightKg: null }],
    ["reps rounded", "reps", "7,6", { targetReps: 8 }],
    ["reps at least one", "reps", "0", { targetReps: 1 }],
    ["a rest of zero", "rest", "0", { restSeconds: 90 }],
    ["an empty rest", "rest", "", { restSeconds: 90 }],
  ] as const)("reads %s", (_case, kind, text, expected) => {
    expect(firstSet(edited({ [setField("s1", kind)]: text }))).toMatchObject(expected);
  });

  it.each([
    ["a blank name", { name: "  " }, "name"],
    ["a number it cannot read", { [setField("s2", "duration")]: "45 secondi" }, "number"],
  ] as const)("refuses %s", (_case, patch, problem) => {
    expect(routineToSave("r1", edited(patch), it_)).toEqual({ problem });
  });

  it("ignores an unreadable text of a removed set", () => {
    const form = edited({ [setField("s2", "duration")]: "abc" });
    expect(routineToSave("r1", { ...form, ...removeSet(form, "e1", "s2") }, it_)).toHaveProperty("routine");
  });

  it("adds a set with the last set's targets and a new exercise with one default set, in order", () => {
    let form = edited({ [setField("s2", "duration")]: "50" });
    form = { ...form, ...addSet(form, "e1", it_) };
    form = { ...form, ...addExercise(form, { catalogKey: "row", exerciseTitle: "Rematore" }, it_) };
    const saved = routineToSave("r1", form, it_);
    if (!("routine" in saved)) throw new Error("not saved");
    const [squat, , rowing] = saved.routine.exercises;
    expect(squat.sets.map((set) => [set.setIndex, set.targetDurationSeconds, set.restSeconds])).toEqual([
      [0, null, 180],
      [1, 50, 60],
      [2, 50, 60],
    ]);
    expect(rowing).toMatchObject({ catalogKey: "row", exerciseTitle: "Rematore", position: 2, sets: [{ setIndex: 0, targetReps: 10, targetWeightKg: null, restSeconds: 90 }] });
    expect(exercisesIn(form).map((exercise) => exercise.id).slice(0, 2)).toEqual(["e1", "e2"]);
  });
});
