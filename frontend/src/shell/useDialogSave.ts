import { useState } from "react";
import { errorText } from "./errorText";

/** A dialog's save: busy while it runs, closed (`onDone`) when it succeeds, its failure kept to show. */
export function useDialogSave(onDone: () => void) {
  const [saving, setSaving] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const run = async (work: () => Promise<unknown>, describe: (error: unknown) => string = errorText) => {
    setSaving(true);
    setFailure(null);
    try {
      await work();
      // A dialog that stays open (typing went on during the save) can save again.
      setSaving(false);
      onDone();
    } catch (error) {
      setFailure(describe(error));
      setSaving(false);
    }
  };
  return { saving, failure, setFailure, run };
}
