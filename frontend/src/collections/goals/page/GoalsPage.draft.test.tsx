// @vitest-environment jsdom
import { vi } from "vitest";
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import { ShellContext } from "../../../shell/ShellContext";
import { buttonNamed, describeDraftForm, fieldValue, heldSaves, mounted, testShell, typeText } from "../../../testing/draftTable";
import { click, interact } from "../../../testing/render";
import { normalizeWeeklyTracking } from "../normalize";
import { currentPosition } from "../progress";
import { goalsStore } from "../store";
import type { QuarterGoal, QuarterGoalInput } from "../types";
import GoalsPage from "./GoalsPage";

const saves = heldSaves<QuarterGoalInput>();
vi.mock("../repository", () => ({
  saveQuarterGoal: (goal: QuarterGoalInput) => saves.write(goal).then(() => goal.id!),
  deleteQuarterGoal: () => Promise.resolve(),
  loadQuarterGoals: () => Promise.resolve([]),
}));

const now = currentPosition();
const GOAL: QuarterGoal = {
  id: "g1",
  year: now.year,
  quarter: now.quarter,
  title: "Clienti",
  metricLabel: "MRR",
  startValue: 0,
  currentValue: 500,
  targetValue: 2000,
  perceivedProgress: 50,
  status: "on-track",
  keyResults: [],
  weeklyTracking: normalizeWeeklyTracking([]),
  realityWorked: "",
  realityToImprove: "",
  realityMotivation: "",
  createdAt: "2026-01-01T00:00:00.000Z",
  updatedAt: "2026-01-01T00:00:00.000Z",
};

// The editor's first two fields: the title and the main metric.
const field = (name: "a" | "b") => document.querySelectorAll(".goals-editor > label input")[name === "a" ? 0 : 1];
const storeGoal = (patch: Partial<QuarterGoal>) => goalsStore.update(({ goals }) => ({ goals: goals.map((goal) => ({ ...goal, ...patch })) }));

describeDraftForm({
  name: "the goals editor on an existing goal (title and metric)",
  texts: { a: ["Clienti nuovi", "Clienti nuovi 2026", "Clienti B2B"], b: ["", "", "Utenti"] },
  closing: "holdsLeaving",
  create: () => {
    goalsStore.update({ goals: [GOAL], loaded: true });
    const view = mounted(() => (
      // The shell's reload after a save brings the stored goal back.
      <ShellContext.Provider value={testShell()}>
        <LanguageProvider language="it">
          <GoalsPage />
        </LanguageProvider>
      </ShellContext.Provider>
    ));
    return {
      mount: async () => {
        await view.mount();
        await click(document.querySelector(".goals-card"));
      },
      unmount: view.unmount,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => interact(() => storeGoal(name === "a" ? { title: text } : { metricLabel: text })),
      save: () => click(buttonNamed("Salva goal") ?? document.querySelector(".goals-editor button[type=submit]")),
      finishSaves: () => saves.finish((goal) => storeGoal({ title: goal.title, metricLabel: goal.metricLabel })),
      written: (name) => (name === "a" ? saves.last()?.title : saves.last()?.metricLabel),
      close: () => Promise.resolve(),
      closed: () => false,
    };
  },
});
