import { useEffect, useMemo, useState } from "react";
import { ModalPortal } from "../../../shell/ModalPortal";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { getValidAccessToken } from "../../session";
import { createApprovalApi, isApprovalProtocolV2, type Approval } from "../approval/approvalApi";
import { ApprovalResponder, type ResponderState } from "../approval/responder";
import { createSyncKeyManager } from "../keys/createKeyManager";
import { readStoredText, SYNC_KEYS } from "../syncStorage";
import { usePolling } from "./usePolling";
import "./sync.css";

export const APPROVER_POLL_MS = 2_000;
const WRONG_NUMBER_CLOSE_MS = 3_000;

const OUTCOME_TEXTS: Record<string, string> = {
  cannotApprove: "sync.approval.prompt.cannotApprove",
  handledElsewhere: "sync.approval.prompt.handledElsewhere",
  failed: "sync.approval.prompt.failed",
  commitmentMismatch: "sync.approval.prompt.commitmentMismatch",
  wrongNumber: "sync.approval.prompt.wrongNumber",
  sent: "sync.approval.prompt.sent",
  delivered: "sync.approval.prompt.sent",
  expired: "sync.approval.prompt.expired",
};

export interface ApprovalPromptDialogProps {
  approval: Approval;
  onClose: () => void;
}

/** The trusted device's prompt for another device's request: confirm, then tap the number. */
export function ApprovalPromptDialog({ approval, onClose }: ApprovalPromptDialogProps) {
  const { t } = useI18n();
  const api = useMemo(() => createApprovalApi(getValidAccessToken), []);
  const responder = useMemo(
    () => new ApprovalResponder(api, createSyncKeyManager(readStoredText(SYNC_KEYS.accountId) ?? "", getValidAccessToken), approval),
    [api, approval],
  );
  const protocol2 = isApprovalProtocolV2(approval);
  const [state, setState] = useState<ResponderState>(responder.state);
  const [busy, setBusy] = useState(false);
  // Protocol 1: the service checks the number.
  const [legacyOutcome, setLegacyOutcome] = useState<string | null>(null);

  usePolling(async () => setState(await responder.poll()), APPROVER_POLL_MS, protocol2 && state.kind === "waiting");

  useEffect(() => {
    if (legacyOutcome !== "wrongNumber") return undefined;
    const timer = window.setTimeout(onClose, WRONG_NUMBER_CLOSE_MS);
    return () => window.clearTimeout(timer);
  }, [legacyOutcome, onClose]);

  const act = async (action: () => Promise<void>) => {
    setBusy(true);
    try {
      await action();
    } finally {
      setBusy(false);
    }
  };

  const accept = () => act(async () => setState(await responder.accept()));
  const choose = (number: string) =>
    act(async () => {
      if (protocol2) {
        setState(await responder.choose(number));
        return;
      }
      try {
        await api.approve(approval.id, { number });
        setLegacyOutcome("approved");
      } catch (error) {
        setLegacyOutcome((error as { code?: unknown } | null)?.code === "WRONG_NUMBER" ? "wrongNumber" : "failed");
      }
    });
  const refuse = () =>
    act(async () => {
      if (protocol2) await responder.deny();
      else await api.deny(approval.id).catch(() => undefined);
      onClose();
    });

  const device = [approval.deviceName, approval.platform, approval.ipHint].filter(Boolean).join(" · ");
  const title = t(approval.purpose === "KEY_ONLY" ? "sync.approval.prompt.titleKey" : "sync.approval.prompt.titleTrust");

  let body;
  if (legacyOutcome)
    body = (
      <p className={legacyOutcome === "approved" ? "sync-notice" : "sync-error"} role="status">
        {t(legacyOutcome === "approved" ? "sync.approval.prompt.approved" : OUTCOME_TEXTS[legacyOutcome])}
      </p>
    );
  else if (state.kind === "finished")
    body = (
      <p className={state.outcome === "sent" || state.outcome === "delivered" ? "sync-notice" : "sync-error"} role="status">
        {t(OUTCOME_TEXTS[state.outcome])}
      </p>
    );
  else if (state.kind === "waiting")
    body = (
      <>
        <div className="approval-spinner" aria-hidden="true" />
        <p className="sync-hint" role="status">
          {t("sync.approval.prompt.waiting")}
        </p>
      </>
    );
  else if (state.kind === "numbers" || (!protocol2 && approval.numbers.length > 0))
    body = (
      <>
        <p className="sync-hint">{t("sync.approval.prompt.choose")}</p>
        <div className="approval-choices" role="group" aria-label={t("sync.approval.prompt.choose")}>
          {(state.kind === "numbers" ? state.numbers : approval.numbers).map((number) => (
            <button key={number} type="button" disabled={busy} onClick={() => void choose(number)}>
              {number}
            </button>
          ))}
        </div>
      </>
    );
  else body = null;

  const finished = Boolean(legacyOutcome) || state.kind === "finished";
  const asking = !finished && state.kind === "confirm";
  return (
    <ModalPortal className="modal-backdrop" onClose={onClose}>
      <div className="modal-card modal-card--confirm sync-dialog" role="dialog" aria-modal="true" aria-labelledby="approval-prompt-title">
        <h2 id="approval-prompt-title" className="sync-dialog__title">
          {title}
        </h2>
        {device && <p className="approval-device">{device}</p>}
        {body}
        <div className="sync-actions">
          {asking && protocol2 && (
            <button type="button" className="btn-primary" disabled={busy} onClick={() => void accept()} data-autofocus="">
              {t("sync.approval.prompt.yes")}
            </button>
          )}
          {!finished && (
            <button type="button" className="btn-secondary" disabled={busy} onClick={() => void refuse()}>
              {t("sync.approval.prompt.no")}
            </button>
          )}
          {finished && (
            <button type="button" className="btn-primary" onClick={onClose} data-autofocus="">
              {t("sync.approval.wait.close")}
            </button>
          )}
        </div>
      </div>
    </ModalPortal>
  );
}

export default ApprovalPromptDialog;
