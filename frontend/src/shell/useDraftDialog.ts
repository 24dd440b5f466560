import type { ReactNode } from "react";
import type { Fields, SameField } from "./formDraft";
import { useCloseGuard } from "./useCloseGuard";
import { useDialogSave } from "./useDialogSave";
import { useFormDraft, type FormDraft } from "./useFormDraft";

export interface DraftDialog<T extends Fields> {
  draft: FormDraft<T>;
  values: T;
  set: FormDraft<T>["set"];
  saving: boolean;
  failure: string | null;
  setFailure: (failure: string | null) => void;
  /**
   * Saves the values as they are now; the dialog closes unless something was typed meanwhile.
   * `describe` words a failure (by default the error's own text).
   */
  save: (work: (values: T) => Promise<unknown>, describe?: (error: unknown) => string) => Promise<void>;
  /** Another step of the dialog (a delete): it closes when the step ends well. */
  act: (work: () => Promise<unknown>) => Promise<void>;
  /** What the dialog's close controls call: unsaved text asks first. */
  requestClose: () => void;
  /** The question about unsaved text, drawn inside the dialog. */
  prompt: ReactNode;
}

/**
 * A dialog that edits a stored record on the shared draft: `stored` is the record as stored now
 * (in the form's shape), `identity` the record it is. A failure stays shown in the dialog.
 */
export function useDraftDialog<T extends Fields>(stored: T, identity: unknown, onClose: () => void, same?: SameField<T>): DraftDialog<T> {
  const draft = useFormDraft(stored, identity, same);
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const saveRun = useDialogSave(() => {
    if (!draft.hasChanges()) onClose();
  });
  const actRun = useDialogSave(onClose);
  return {
    draft,
    values: draft.values,
    set: draft.set,
    saving: saveRun.saving || actRun.saving,
    failure: saveRun.failure ?? actRun.failure,
    setFailure: saveRun.setFailure,
    save: (work, describe) => saveRun.run(() => draft.save(work), describe),
    act: actRun.run,
    requestClose: guard.requestClose,
    prompt: guard.prompt,
  };
}
