import type { Announcements, ScreenReaderInstructions, UniqueIdentifier } from "@dnd-kit/core";
import type { Translate } from "../../shell/i18n/translator";

/** What the announcements need to know about the board while a card is dragged. */
export interface DragNames {
  /** The title of the task behind a drag id ("task:" + id). */
  taskTitle: (dragId: UniqueIdentifier) => string | null;
  /** The name of the phase a drop target stands for: a column, or the column of a card. */
  targetPhase: (dropId: UniqueIdentifier) => string | null;
  /** The phase the dragged card is in now (while dragging: in the board's working copy). */
  currentPhase: (dragId: UniqueIdentifier) => string | null;
  /** The phase the dragged card started in. */
  startPhase: () => string | null;
}

/** The drag library's instructions and announcements in the interface language, by name. */
export function dragAccessibility(t: Translate, names: DragNames): { announcements: Announcements; screenReaderInstructions: ScreenReaderInstructions } {
  const say = (key: string, dragId: UniqueIdentifier, phase: string | null) => {
    const title = names.taskTitle(dragId);
    return title === null || phase === null ? undefined : t(key, { title, phase });
  };
  return {
    screenReaderInstructions: { draggable: t("board.dnd.instructions") },
    announcements: {
      onDragStart: ({ active }) => say("board.dnd.pickedUp", active.id, names.currentPhase(active.id)),
      onDragOver: ({ active, over }) => (over ? say("board.dnd.over", active.id, names.targetPhase(over.id)) : undefined),
      onDragEnd: ({ active, over }) =>
        over ? say("board.dnd.dropped", active.id, names.currentPhase(active.id)) : say("board.dnd.cancelled", active.id, names.startPhase()),
      onDragCancel: ({ active }) => say("board.dnd.cancelled", active.id, names.startPhase()),
    },
  };
}
