import type { ReactNode } from "react";
import { DialogFrame } from "../../../shell/DialogFrame";

/** The board's dialogs: the shared frame with the board's card and title classes. */
export function BoardDialog({ wide = false, ...props }: { title: string; eyebrow?: string; closeLabel: string; onClose: () => void; wide?: boolean; children: ReactNode }) {
  return <DialogFrame {...props} className={wide ? "modal-card--board modal-card--wide" : "modal-card--board"} titleClassName="board-dialog__title" />;
}
