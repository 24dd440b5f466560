import type { ReactNode } from "react";
import { DialogFrame } from "../../../shell/DialogFrame";

/** The nutrition module's dialogs: the shared frame with the module's card class. */
export function NutritionDialog({ wide = false, ...props }: { title: string; eyebrow?: string; closeLabel: string; onClose: () => void; wide?: boolean; children: ReactNode }) {
  return <DialogFrame {...props} className={wide ? "nutrition-dialog modal-card--wide" : "nutrition-dialog"} />;
}
