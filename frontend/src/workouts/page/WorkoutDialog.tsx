import type { ReactNode } from "react";
import { DialogFrame } from "../../shell/DialogFrame";

/** The workouts' dialogs: the shared frame with the module's card and title classes. */
export function WorkoutDialog({ wide = false, ...props }: { title: string; eyebrow?: string; closeLabel: string; onClose: () => void; wide?: boolean; children: ReactNode }) {
  return <DialogFrame {...props} className={wide ? "workout-dialog modal-card--wide" : "workout-dialog"} titleClassName="workout-dialog__title" />;
}
