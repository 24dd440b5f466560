import type { ReactNode } from "react";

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
