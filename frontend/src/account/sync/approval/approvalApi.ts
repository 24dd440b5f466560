// The service's device-approval requests.
import { syncServerRequest } from "../../serverRequest";
import { approvalPath, type TokenGetter } from "../keys/keyServer";
import { createServerError } from "../../serverRequest";
import { SESSION_EXPIRED_MESSAGE } from "../syncMessages";

export type ApprovalStatus = "PENDING" | "ACCEPTED" | "APPROVED" | "DENIED" | "EXPIRED" | "CANCELLED";
export type ApprovalPurpose = "TRUST" | "KEY_ONLY";

export interface Approval {
  id: string;
  /** One of `ApprovalStatus`; an unknown word reads as expired. */
  status: string;
  protocol: number;
  purpose: ApprovalPurpose;
  commitment: string | null;
  deviceName: string;
  platform: string;
  ipHint: string;
  numbers: string[];
  expiresAt: string | null;
  approverPub: string | null;
  requesterPub: string | null;
  requesterNonce: string | null;
  transferKey: string | null;
  emailSent: boolean;
}

export interface ApprovalCreation {
  mode: string;
  approvalId: string | null;
  expiresAt: string | null;
  emailMasked: string | null;
  targetDevices: { name: string }[];
  number: string | null;
}

const text = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);

export function readApproval(value: unknown): Approval | null {
  const raw = (typeof value === "object" && value !== null ? value : null) as Record<string, unknown> | null;
  if (!raw || typeof raw.id !== "string") return null;
  return {
    id: raw.id,
    status: typeof raw.status === "string" ? raw.status : "EXPIRED",
    protocol: typeof raw.protocol === "number" ? raw.protocol : 1,
    purpose: raw.purpose === "KEY_ONLY" ? "KEY_ONLY" : "TRUST",
    commitment: text(raw.commitment),
    deviceName: text(raw.deviceName) ?? "",
    platform: text(raw.platform) ?? "",
    ipHint: text(raw.ipHint) ?? "",
    numbers: Array.isArray(raw.numbers) ? raw.numbers.map(String) : [],
    expiresAt: text(raw.expiresAt),
    approverPub: text(raw.approverPub),
    requesterPub: text(raw.requesterPub),
    requesterNonce: text(raw.requesterNonce),
    transferKey: text(raw.transferKey),
    emailSent: raw.emailSent === true,
  };
}

export const isTrustedApprovalResult = (mode: string | null | undefined) => mode === "ALREADY_TRUSTED" || mode === "AUTO_TRUSTED";
export const isApprovalProtocolV2 = (approval: Pick<Approval, "protocol">) => (approval.protocol ?? 1) >= 2;

export interface ApprovalApi {
  create(body: { protocol: 2; purpose: ApprovalPurpose; commitment: string } | null): Promise<ApprovalCreation>;
  snapshot(id: string): Promise<Approval | null>;
  pending(protocol2: boolean): Promise<Approval | null>;
  accept(id: string, approverPub: string): Promise<void>;
  reveal(id: string, requesterPub: string, requesterNonce: string): Promise<void>;
  approve(id: string, body: { transferKey: string; keyId: string } | { number: string }): Promise<void>;
  deny(id: string, reason?: string): Promise<void>;
  email(id: string): Promise<{ emailMasked: string | null; expiresAt: string | null }>;
  verifyEmail(id: string, code: string): Promise<void>;
  cancel(id: string): Promise<void>;
}

export function createApprovalApi(getToken: TokenGetter): ApprovalApi {
  const call = async <T = Record<string, unknown>>(method: string, path: string, body?: unknown, queryParams?: [string, string][]): Promise<T> => {
    const accessToken = await getToken();
    if (!accessToken) throw createServerError(SESSION_EXPIRED_MESSAGE, 401, "UNAUTHORIZED");
    return syncServerRequest<T>(method, path, { accessToken, body, queryParams: queryParams ?? null });
  };
  return {
    async create(body) {
      const answer = (await call<Record<string, unknown>>("POST", "/sync/approvals", body ?? undefined)) ?? {};
      return {
        mode: typeof answer.mode === "string" ? answer.mode : "",
        approvalId: text(answer.approvalId),
        expiresAt: text(answer.expiresAt),
        emailMasked: text(answer.emailMasked),
        targetDevices: Array.isArray(answer.targetDevices)
          ? answer.targetDevices.filter((device): device is { name: string } => typeof (device as { name?: unknown })?.name === "string")
          : [],
        number: typeof answer.number === "string" || typeof answer.number === "number" ? String(answer.number) : null,
      };
    },
    snapshot: async (id) => readApproval(await call("GET", approvalPath(id))),
    pending: async (protocol2) => readApproval((await call<{ approval?: unknown }>("GET", "/sync/approvals/pending", undefined, protocol2 ? [["v", "2"]] : undefined))?.approval),
    accept: async (id, approverPub) => void (await call("POST", approvalPath(id, "/accept"), { approverPub })),
    reveal: async (id, requesterPub, requesterNonce) => void (await call("POST", approvalPath(id, "/reveal"), { requesterPub, requesterNonce })),
    approve: async (id, body) => void (await call("POST", approvalPath(id, "/approve"), body)),
    deny: async (id, reason) => void (await call("POST", approvalPath(id, "/deny"), reason ? { reason } : undefined)),
    email: async (id) => {
      const answer = await call<{ emailMasked?: unknown; expiresAt?: unknown }>("POST", approvalPath(id, "/email"));
      return { emailMasked: text(answer?.emailMasked), expiresAt: text(answer?.expiresAt) };
    },
    verifyEmail: async (id, code) => void (await call("POST", approvalPath(id, "/email/verify"), { code })),
    cancel: async (id) => void (await call("DELETE", approvalPath(id))),
  };
}
