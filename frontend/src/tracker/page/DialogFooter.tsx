import { useState, type ReactNode } from "react";
import { errorText } from "../../shell/errorText";

/** A dialog's save: busy while it runs, closed (`onDone`) when it succeeds, its failure kept to show. */
export function useDialogSave(onDone: () => void) {
  const [saving, setSaving] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const run = async (work: () => Promise<unknown>, describe: (error: unknown) => string = errorText) => {
    setSaving(true);
    setFailure(null);
    try {
      await work();
      onDone();
    } catch (error) {
      setFailure(describe(error));
      setSaving(false);
    }
  };
  return { saving, failure, setFailure, run };
}

/** The failure of the last attempt, if any, above the dialog's buttons. */
export function DialogFooter({ failure, children }: { failure: string | null; children: ReactNode }) {
  return (
    <>
      {failure && (
        <p className="error-banner" role="alert">
          {failure}
        </p>
      )}
      <div className="modal-actions">{children}</div>
    </>
  );
}
