// Device approval: a new device asks, another trusted device of the account confirms it and
// (protocol 2) hands over the data key sealed end to end. The service keeps the state and
// enforces the roles: only the asking device reveals, cancels or uses the e-mail code; only
// another trusted device holding the account's key accepts and approves; a wrong number ends it.
import { randomInt } from "node:crypto";
import type { ServiceCore } from "../core";
import { ServiceError, json, textField } from "../http";
import type { Router, SignedIn } from "../router";
import { newId, type Approval, type Device } from "../store";
import { deviceOf, isBase64 } from "../syncRules";
import { tokenHash } from "../tokens";

const APPROVAL_TTL_MS = 10 * 60 * 1000;
const EMAIL_CODE_ATTEMPTS = 5;

const isOpen = (approval: Approval) => approval.status === "PENDING" || approval.status === "ACCEPTED";

function expire(core: ServiceCore, approval: Approval): Approval {
  if (isOpen(approval) && core.clock.now() >= approval.expiresAt) approval.status = "EXPIRED";
  return approval;
}

function maskEmail(email: string): string {
  const [name, domain] = email.split("@");
  return `${name.slice(0, 1)}***@${domain ?? ""}`;
}

function isPublicKey(value: unknown): value is string {
  if (!isBase64(value, 65)) return false;
  const bytes = Buffer.from(value, "base64");
  return bytes.length === 65 && bytes[0] === 4;
}

const threeDigits = () => String(randomInt(100, 1000));

function numberChoices(number: string): string[] {
  const choices = new Set([number]);
  while (choices.size < 3) choices.add(threeDigits());
  return [...choices].sort();
}

type Role = "requester" | "approver";

function view(core: ServiceCore, approval: Approval, role: Role) {
  expire(core, approval);
  const snapshot: Record<string, unknown> = {
    id: approval.id,
    status: approval.status,
    protocol: approval.protocol,
    purpose: approval.purpose,
    commitment: approval.commitment,
    deviceName: approval.deviceName,
    platform: approval.platform,
    ipHint: approval.ipHint,
    expiresAt: new Date(approval.expiresAt).toISOString(),
    approverPub: approval.approverPub,
    requesterPub: approval.requesterPub,
    requesterNonce: approval.requesterNonce,
    emailSent: approval.emailSent,
  };
  if (role === "requester") snapshot.transferKey = approval.transferKey;
  else if (approval.protocol === 1) snapshot.numbers = approval.numbers;
  const tamper = core.approvalTamper;
  if (tamper && snapshot[tamper.field] && (tamper.field === "approverPub") === (role === "requester")) snapshot[tamper.field] = tamper.value;
  core.approvalMitm?.view(approval, role, snapshot);
  return snapshot;
}

const keyedFor = (auth: SignedIn, device: Device) => device.trusted && auth.account.sync.keyId !== null && device.syncKeyId === auth.account.sync.keyId;

function sendCode(core: ServiceCore, auth: SignedIn, approval: Approval): void {
  const code = String(randomInt(0, 1_000_000)).padStart(6, "0");
  approval.emailCodeHash = tokenHash(code);
  approval.emailAttempts = 0;
  approval.emailSent = true;
  core.store.state.outbox.push({
    id: newId(),
    to: auth.account.email,
    kind: "approval-code",
    token: code,
    link: "",
    locale: null,
    sentAt: core.clock.iso(),
  });
}

export function registerApprovalRoutes(router: Router): void {
  const load = (core: ServiceCore, auth: SignedIn, id: string) => {
    const approval = core.store.state.approvals[id];
    if (!approval || approval.accountId !== auth.account.id) throw new ServiceError(404, "APPROVAL_NOT_FOUND");
    return expire(core, approval);
  };
  const asRequester = (core: ServiceCore, auth: SignedIn, id: string) => {
    const approval = load(core, auth, id);
    if (approval.requesterDeviceId !== auth.session.deviceId) throw new ServiceError(403, "NOT_APPROVAL_REQUESTER");
    return approval;
  };
  /** Another trusted device of the account; with `keyed`, one that holds the account's key. */
  const asApprover = (core: ServiceCore, auth: SignedIn, id: string, keyed: boolean) => {
    const approval = load(core, auth, id);
    const device = deviceOf(core, auth);
    if (approval.requesterDeviceId === auth.session.deviceId || !device?.trusted || (keyed && !keyedFor(auth, device)))
      throw new ServiceError(403, "NOT_APPROVER");
    return approval;
  };
  const assertOpen = (approval: Approval) => {
    if (!isOpen(approval)) throw new ServiceError(409, "APPROVAL_NOT_PENDING");
  };

  router.api(
    "POST",
    "/sync/approvals",
    async ({ core, req, auth }) => {
      const signedIn = auth!;
      const device = deviceOf(core, signedIn);
      if (!device) throw new ServiceError(403, "SYNC_DEVICE_NOT_TRUSTED");
      const protocol = req.body.protocol === 2 ? 2 : 1;
      const purpose = req.body.purpose === "KEY_ONLY" ? "KEY_ONLY" : "TRUST";
      const commitment = protocol === 2 ? req.body.commitment : null;
      if (protocol === 2 && (typeof commitment !== "string" || !/^[0-9a-f]{64}$/.test(commitment))) throw new ServiceError(400, "INVALID_COMMITMENT");
      if (device.trusted && purpose === "TRUST") return json({ mode: "ALREADY_TRUSTED" });

      const others = core.store.devicesOf(signedIn.account.id).filter((other) => other.id !== device.id);
      const targets = others.filter((other) => (protocol === 2 ? keyedFor(signedIn, other) : other.trusted));
      if (purpose === "KEY_ONLY" && targets.length === 0) throw new ServiceError(409, "NO_KEYED_DEVICE");
      // The account's only device is trusted, as the first one is at sign-in.
      if (others.length === 0) {
        device.trusted = true;
        return json({ mode: "AUTO_TRUSTED" });
      }

      for (const earlier of Object.values(core.store.state.approvals))
        if (earlier.accountId === signedIn.account.id && earlier.requesterDeviceId === device.id && isOpen(earlier)) earlier.status = "CANCELLED";
      const number = protocol === 1 ? threeDigits() : null;
      const approval: Approval = {
        id: newId(),
        accountId: signedIn.account.id,
        requesterDeviceId: device.id,
        approverDeviceId: null,
        protocol,
        purpose,
        status: "PENDING",
        commitment: commitment as string | null,
        deviceName: device.name,
        platform: device.platform,
        ipHint: req.remoteAddress ?? "",
        number,
        numbers: number ? numberChoices(number) : [],
        createdAt: core.clock.now(),
        expiresAt: core.clock.now() + APPROVAL_TTL_MS,
        approverPub: null,
        requesterPub: null,
        requesterNonce: null,
        transferKey: null,
        denyReason: null,
        emailSent: false,
        emailCodeHash: null,
        emailAttempts: 0,
      };
      core.store.state.approvals[approval.id] = approval;
      await core.approvalMitm?.created(approval);
      const emailOnly = targets.length === 0;
      if (emailOnly) sendCode(core, signedIn, approval);
      return json({
        mode: emailOnly ? "EMAIL_ONLY" : "PENDING",
        approvalId: approval.id,
        expiresAt: new Date(approval.expiresAt).toISOString(),
        emailMasked: maskEmail(signedIn.account.email),
        targetDevices: targets.map((target) => ({ name: target.name })),
        ...(number ? { number } : {}),
      });
    },
    "required",
  );

  // The newest open request of another device that this device may answer.
  router.api(
    "GET",
    "/sync/approvals/pending",
    ({ core, req, auth }) => {
      const signedIn = auth!;
      const device = deviceOf(core, signedIn);
      if (!device?.trusted) throw new ServiceError(403, "SYNC_DEVICE_NOT_TRUSTED");
      const protocol2 = req.query.get("v") === "2" && keyedFor(signedIn, device);
      const found = Object.values(core.store.state.approvals)
        .filter((approval) => approval.accountId === signedIn.account.id && approval.requesterDeviceId !== device.id)
        .map((approval) => expire(core, approval))
        .filter((approval) => isOpen(approval) && (approval.protocol === 1 || protocol2))
        .filter((approval) => approval.status === "PENDING" || approval.approverDeviceId === device.id)
        .sort((a, b) => b.createdAt - a.createdAt)[0];
      return json({ approval: found ? view(core, found, "approver") : null });
    },
    "required",
  );

  router.api(
    "GET",
    "/sync/approvals/:id",
    ({ core, params, auth }) => {
      const approval = load(core, auth!, params.id);
      if (approval.requesterDeviceId === auth!.session.deviceId) return json(view(core, approval, "requester"));
      return json(view(core, asApprover(core, auth!, params.id, false), "approver"));
    },
    "required",
  );

  router.api(
    "POST",
    "/sync/approvals/:id/accept",
    ({ core, req, params, auth }) => {
      const approval = asApprover(core, auth!, params.id, true);
      if (approval.protocol !== 2 || approval.status !== "PENDING") throw new ServiceError(409, "APPROVAL_NOT_PENDING");
      if (!isPublicKey(req.body.approverPub)) throw new ServiceError(400, "INVALID_PUBLIC_KEY");
      Object.assign(approval, { status: "ACCEPTED", approverDeviceId: auth!.session.deviceId, approverPub: req.body.approverPub });
      return json(view(core, approval, "approver"));
    },
    "required",
  );

  router.api(
    "POST",
    "/sync/approvals/:id/reveal",
    async ({ core, req, params, auth }) => {
      const approval = asRequester(core, auth!, params.id);
      if (approval.status !== "ACCEPTED") throw new ServiceError(409, "APPROVAL_NOT_PENDING");
      const { requesterPub, requesterNonce } = req.body;
      if (!isPublicKey(requesterPub)) throw new ServiceError(400, "INVALID_PUBLIC_KEY");
      if (!isBase64(requesterNonce, 32) || Buffer.from(requesterNonce, "base64").length !== 32) throw new ServiceError(400, "INVALID_NONCE");
      if (approval.requesterPub && (approval.requesterPub !== requesterPub || approval.requesterNonce !== requesterNonce))
        throw new ServiceError(409, "ALREADY_REVEALED");
      Object.assign(approval, { requesterPub, requesterNonce });
      await core.approvalMitm?.revealed(approval);
      return json(view(core, approval, "requester"));
    },
    "required",
  );

  router.api(
    "POST",
    "/sync/approvals/:id/approve",
    async ({ core, req, params, auth }) => {
      const signedIn = auth!;
      const approvalOf = asApprover(core, signedIn, params.id, load(core, signedIn, params.id).protocol === 2);
      assertOpen(approvalOf);
      if (approvalOf.protocol === 1) {
        if (String(req.body.number ?? "") !== approvalOf.number) {
          Object.assign(approvalOf, { status: "DENIED", denyReason: "WRONG_NUMBER", approverDeviceId: signedIn.session.deviceId });
          core.store.save();
          throw new ServiceError(400, "WRONG_NUMBER");
        }
      } else {
        if (approvalOf.approverDeviceId !== signedIn.session.deviceId || approvalOf.status !== "ACCEPTED" || !approvalOf.requesterPub)
          throw new ServiceError(409, "APPROVAL_NOT_PENDING");
        if (req.body.keyId !== signedIn.account.sync.keyId) throw new ServiceError(409, "KEY_ID_MISMATCH");
        if (!isBase64(req.body.transferKey, 4096) || req.body.transferKey === "") throw new ServiceError(400, "INVALID_REQUEST", { field: "transferKey" });
        approvalOf.transferKey = req.body.transferKey;
        await core.approvalMitm?.approved(approvalOf, req.body.keyId as string);
      }
      approvalOf.status = "APPROVED";
      approvalOf.approverDeviceId = signedIn.session.deviceId;
      const requester = core.store.devicesOf(signedIn.account.id).find((device) => device.id === approvalOf.requesterDeviceId);
      if (requester) requester.trusted = true;
      return json({ ok: true });
    },
    "required",
  );

  router.api(
    "POST",
    "/sync/approvals/:id/delivered",
    ({ core, params, auth }) => {
      const approval = asRequester(core, auth!, params.id);
      if (approval.status !== "APPROVED") throw new ServiceError(409, "APPROVAL_NOT_APPROVED");
      approval.transferKey = null;
      return json({ ok: true });
    },
    "required",
  );

  router.api(
    "POST",
    "/sync/approvals/:id/deny",
    ({ core, req, params, auth }) => {
      const approval = asApprover(core, auth!, params.id, false);
      assertOpen(approval);
      if (approval.approverDeviceId && approval.approverDeviceId !== auth!.session.deviceId) throw new ServiceError(403, "NOT_APPROVER");
      approval.status = "DENIED";
      approval.denyReason = typeof req.body.reason === "string" ? req.body.reason.slice(0, 64) : null;
      return json({ ok: true });
    },
    "required",
  );

  router.api(
    "POST",
    "/sync/approvals/:id/email",
    ({ core, params, auth }) => {
      const approval = asRequester(core, auth!, params.id);
      assertOpen(approval);
      if (approval.purpose !== "TRUST") throw new ServiceError(409, "EMAIL_NOT_ALLOWED");
      sendCode(core, auth!, approval);
      return json({ emailMasked: maskEmail(auth!.account.email), expiresAt: new Date(approval.expiresAt).toISOString() });
    },
    "required",
  );

  router.api(
    "POST",
    "/sync/approvals/:id/email/verify",
    ({ core, req, params, auth }) => {
      const approval = asRequester(core, auth!, params.id);
      assertOpen(approval);
      if (!approval.emailCodeHash) throw new ServiceError(409, "EMAIL_NOT_SENT");
      if (approval.emailAttempts >= EMAIL_CODE_ATTEMPTS) throw new ServiceError(429, "TOO_MANY_CODE_ATTEMPTS");
      if (tokenHash(textField(req.body, "code", "INVALID_CODE").trim()) !== approval.emailCodeHash) {
        approval.emailAttempts += 1;
        if (approval.emailAttempts >= EMAIL_CODE_ATTEMPTS) {
          approval.status = "DENIED";
          core.store.save();
          throw new ServiceError(429, "TOO_MANY_CODE_ATTEMPTS");
        }
        core.store.save();
        throw new ServiceError(400, "INVALID_CODE");
      }
      approval.status = "APPROVED";
      const device = deviceOf(core, auth!);
      if (device) device.trusted = true;
      return json({ ok: true });
    },
    "required",
  );

  router.api(
    "DELETE",
    "/sync/approvals/:id",
    ({ core, params, auth }) => {
      const approval = asRequester(core, auth!, params.id);
      if (isOpen(approval)) approval.status = "CANCELLED";
      return json({ ok: true });
    },
    "required",
  );
}
