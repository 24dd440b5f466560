import type { ReactNode } from "react";
import { useI18n } from "../i18n/LanguageProvider";
import { ModalWindow } from "../ModalWindow";
import type { UpdateState } from "./updateController";

/** A text with "{version}" drawn as a bold "v" and the version. */
function withVersion(text: string, version: string): ReactNode {
  const [before, after = ""] = text.split("{version}");
  return (
    <>
      {before}
      <strong>v{version}</strong>
      {after}
    </>
  );
}

/** The update dialog: the found version with "not now" and "update now", or the installed-awaiting-restart note. */
export function UpdateDialog({
  state,
  onInstall,
  onDismiss,
}: {
  state: UpdateState;
  onInstall: () => void;
  onDismiss: () => void;
}) {
  const { t } = useI18n();
  const version = state.availableVersion ?? "";

  return (
    <ModalWindow
      className="modal-card--update-available update-dialog"
      eyebrow={t("update.eyebrow")}
      title={t("update.title")}
      onClose={onDismiss}
    >
      {state.installed ? (
        <>
          <p className="update-dialog__text">{withVersion(t("update.installed"), version)}</p>
          <div className="modal-actions">
            <button type="button" className="modal-button" onClick={onDismiss}>
              {t("common.close")}
            </button>
          </div>
        </>
      ) : (
        <>
          <p className="update-dialog__text">{withVersion(t("update.available"), version)}</p>
          {state.statusText && (
            <p className="update-dialog__status" role="status">
              {state.statusText}
            </p>
          )}
          <div className="modal-actions">
            <button type="button" className="modal-button modal-button--neutral" disabled={state.busy} onClick={onDismiss}>
              {t("update.later")}
            </button>
            <button type="button" className="modal-button" disabled={state.busy} onClick={onInstall}>
              {t(state.busy ? "update.installing" : "update.installNow")}
            </button>
          </div>
        </>
      )}
    </ModalWindow>
  );
}
