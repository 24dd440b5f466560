import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { NutritionDialog } from "../page/dialogs/NutritionDialog";
import { LINK_DIALOG_TEXTS } from "./linkMessages";

/** Asks for the verifier code FatSecret shows after the user authorised the application. */
export function FatSecretLinkDialog({
  authorizeUrl,
  onReopen,
  onComplete,
  onClose,
}: {
  authorizeUrl: string;
  onReopen: () => void;
  onComplete: (verifier: string) => Promise<void>;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const [verifier, setVerifier] = useState("");
  const [busy, setBusy] = useState(false);
  return (
    <NutritionDialog title={LINK_DIALOG_TEXTS.title} eyebrow={LINK_DIALOG_TEXTS.eyebrow} closeLabel={t("common.close")} onClose={onClose}>
      <form
        className="stack-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (busy) return;
          setBusy(true);
          void onComplete(verifier).finally(() => setBusy(false));
        }}
      >
        <p>{LINK_DIALOG_TEXTS.body}</p>
        <label>
          {LINK_DIALOG_TEXTS.verifier}
          <input data-autofocus value={verifier} autoComplete="off" spellCheck={false} placeholder={LINK_DIALOG_TEXTS.verifierPlaceholder} onChange={(event) => setVerifier(event.target.value)} />
        </label>
        <div className="modal-actions">
          <button type="button" className="btn-secondary" disabled={authorizeUrl === ""} onClick={onReopen}>
            {LINK_DIALOG_TEXTS.reopen}
          </button>
          <button type="submit" className="btn-primary" disabled={busy || verifier.trim() === ""}>
            {busy ? LINK_DIALOG_TEXTS.completing : LINK_DIALOG_TEXTS.complete}
          </button>
        </div>
      </form>
    </NutritionDialog>
  );
}
