import { describe, expect, it } from "vitest";
import type { BoardColumn } from "./types";
import { hasNextPhase } from "./workspaces";

const column = (id: string, projectId: string, position: number): BoardColumn => ({ id, projectId, name: id, color: "#5450ff", icon: "ring", position });
// "Lavoro" owns three phases; "Casa" owns one; "Sotto" is a sub-workspace of "Lavoro" and uses its phases.
const columns = [column("done", "lavoro", 2), column("todo", "lavoro", 0), column("doing", "lavoro", 1), column("only", "casa", 0)];

describe("next phase", () => {
  it.each([
    ["a first phase", { columnId: "todo", projectId: "lavoro" }, true],
    ["the last phase", { columnId: "done", projectId: "lavoro" }, false],
    ["a sub-workspace's task in its parent's middle phase", { columnId: "doing", projectId: "sotto" }, true],
    ["the only phase", { columnId: "only", projectId: "casa" }, false],
    ["a missing column", { columnId: "gone", projectId: "lavoro" }, false],
  ])("%s", (_case, task, expected) => {
    expect(hasNextPhase(columns, task)).toBe(expected);
  });
});
