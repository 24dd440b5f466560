// Task proposals: the first "task-proposal" block of an answer (a JSON list of tasks), and
// creating them on the board once each has been checked and placed.
import { ARCHIVE_COLUMN_NAME, PRIORITY_LABELS, type BoardData, type BoardColumn, columnOwnerId } from "../../boards";
import { displayText, findProposalBlock, parseBlock, withoutBlock } from "./blocks";
import { isPlainObject } from "../../shell/isPlainObject";

/** A proposed task as the answer gives it; every field is checked before use. */
export type AiTaskProposal = Partial<Record<"title" | "projectId" | "columnId" | "effort" | "startDate" | "dueDate" | "notes", unknown>>;

export function extractTaskProposals(text: string): { cleanText: string; proposals: AiTaskProposal[] | null } {
  const found = findProposalBlock(text, "task-proposal");
  const value = found ? parseBlock(found.body) : undefined;
  if (!found || !Array.isArray(value) || value.length === 0) return { cleanText: text, proposals: null };
  return { cleanText: withoutBlock(text, found.block), proposals: value as AiTaskProposal[] };
}

/** A task ready to be created. */
export interface PlannedTask {
  projectId: string;
  columnId: string;
  title: string;
  notes: string;
  effort: string;
  startDate: string | null;
  dueDate: string | null;
}

const isMissing = (value: unknown) => value === undefined || value === null || value === "";

function isCalendarDate(value: string): boolean {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(value);
  if (!match) return false;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  const date = new Date(Date.UTC(year, month - 1, day));
  return date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
}

/** Why the proposal cannot be created as it stands; null when it can. */
function problemOf(proposal: unknown): string | null {
  if (!isPlainObject(proposal)) return "is not an object";
  if (typeof proposal.title !== "string" || proposal.title.trim() === "") return "has no title";
  if (!isMissing(proposal.effort) && (typeof proposal.effort !== "string" || !PRIORITY_LABELS.includes(proposal.effort)))
    return `has an effort outside ${PRIORITY_LABELS.join(", ")}: ${JSON.stringify(proposal.effort)}`;
  for (const field of ["startDate", "dueDate"] as const) {
    const value = proposal[field];
    if (!isMissing(value) && (typeof value !== "string" || !isCalendarDate(value))) return `has a ${field} that is not a YYYY-MM-DD date: ${JSON.stringify(value)}`;
  }
  for (const field of ["notes", "projectId", "columnId"] as const) {
    if (!isMissing(proposal[field]) && typeof proposal[field] !== "string") return `has a ${field} that is not text`;
  }
  return null;
}

/**
 * Where each proposal goes: the column's workspace when its column exists, else its own
 * workspace, else the board's single selected workspace; the column when it belongs there,
 * else that workspace's first phase (a sub-workspace's are its parent's). Every proposal is
 * checked first, so a bad one creates nothing.
 */
export function planTaskProposals(proposals: readonly unknown[], data: BoardData, selectedProjectId: string | null): PlannedTask[] {
  proposals.forEach((proposal, index) => {
    const problem = problemOf(proposal);
    if (problem) throw new Error(`AI task proposal ${index + 1} ${problem}.`);
  });
  const projects = new Map(data.projects.map((project) => [project.id, project]));
  const phasesOf = (ownerId: string): BoardColumn[] =>
    data.columns.filter((column) => column.projectId === ownerId && column.name !== ARCHIVE_COLUMN_NAME).sort((a, b) => a.position - b.position);

  return (proposals as AiTaskProposal[]).map((proposal) => {
    const column = data.columns.find((candidate) => candidate.id === proposal.columnId);
    const proposedProject = typeof proposal.projectId === "string" ? projects.get(proposal.projectId) : undefined;
    const selected = selectedProjectId !== null && selectedProjectId !== "__all__" ? selectedProjectId : null;
    const targetId = column?.projectId ?? proposedProject?.id ?? selected;
    const target = targetId === null ? undefined : projects.get(targetId);
    if (!target) throw new Error(`AI task proposal has invalid projectId: ${displayText(proposal.projectId)}`);
    const ownerId = columnOwnerId(target);
    const targetColumn = column && column.projectId === ownerId ? column : phasesOf(ownerId)[0];
    if (!targetColumn) throw new Error(`AI task proposal has no usable column for projectId: ${target.id}`);
    const text = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);
    return {
      projectId: target.id,
      columnId: targetColumn.id,
      title: (proposal.title as string).trim(),
      notes: text(proposal.notes) ?? "",
      effort: text(proposal.effort) ?? "Nessuna",
      startDate: text(proposal.startDate),
      dueDate: text(proposal.dueDate),
    };
  });
}
