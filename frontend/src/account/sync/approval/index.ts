// Device approval's public names.
export { ApprovalRequester, FINAL_REQUESTER_STATES, type RequesterState } from "./requester";
export { ApprovalResponder, type ResponderOutcome, type ResponderState } from "./responder";
export { createApprovalApi, isApprovalProtocolV2, isTrustedApprovalResult, type Approval, type ApprovalApi, type ApprovalPurpose } from "./approvalApi";
export { confirmationNumber, decoyNumbers, makeCommitment } from "./approvalCrypto";
