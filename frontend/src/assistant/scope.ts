// Which sections offer the assistant and the scope of their conversations.
import type { SectionId } from "../shell/sections";

export type { AiAssistantKind } from "../shell/ShellContext";

export const AI_BUTTON_SECTIONS: readonly SectionId[] = ["board", "timeline", "todo", "recipes", "workout", "subscriptions"];

export function aiScopeForSection(section: string): string {
  return section === "timeline" || section === "todo" ? "board" : section;
}
