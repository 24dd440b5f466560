// Hooks only the tests use, under their own path prefix: the mail outbox, the clock, forced
// faults, runtime settings, the next answer of the Apple consent page, and the state.
import { ServiceError, json, ok } from "../http";
import type { Router } from "../router";
import { totpCode } from "../totp";
import { ApprovalMitm } from "../approvalMitm";
import { DEFAULT_APPLE_CONSENT, type ServiceSettings } from "../core";

const ADJUSTABLE: (keyof ServiceSettings)[] = ["accessTokenTtlSeconds", "refreshTokenTtlSeconds", "deviceLimit", "deviceAccountLimit", "appleFlowTtlSeconds"];

export function registerTestHooks(router: Router): void {
  const hook = (method: string, path: string, handler: Parameters<Router["add"]>[3]) =>
    router.add("hook", method, `/__test${path}`, handler);

  hook("GET", "/outbox", ({ core, req }) => {
    const to = req.query.get("to")?.trim().toLowerCase();
    return json({ messages: core.store.state.outbox.filter((message) => !to || message.to === to) });
  });
  hook("DELETE", "/outbox", ({ core }) => {
    core.store.state.outbox = [];
    return ok();
  });

  hook("GET", "/clock", ({ core }) => json({ offsetSeconds: core.clock.offsetMs / 1000, now: core.clock.iso() }));
  // {offsetSeconds} sets the offset; {advanceSeconds} adds to it.
  hook("POST", "/clock", ({ core, req }) => {
    const { offsetSeconds, advanceSeconds } = req.body;
    if (typeof offsetSeconds === "number") core.clock.offsetMs = offsetSeconds * 1000;
    if (typeof advanceSeconds === "number") core.clock.offsetMs += advanceSeconds * 1000;
    return json({ offsetSeconds: core.clock.offsetMs / 1000, now: core.clock.iso() });
  });

  // {path, method?, status?, error?, delayMs?, drop?, times?}
  hook("POST", "/faults", ({ core, req }) => {
    const { path, method, status, error, delayMs, drop, times, json: reply } = req.body;
    if (typeof path !== "string") throw new ServiceError(400, "INVALID_REQUEST");
    return json(
      core.faults.add({
        path,
        method: typeof method === "string" ? method.toUpperCase() : undefined,
        status: typeof status === "number" ? status : undefined,
        error: typeof error === "string" ? error : undefined,
        delayMs: typeof delayMs === "number" ? delayMs : undefined,
        drop: drop === true,
        times: typeof times === "number" ? times : undefined,
        json: reply,
      }),
    );
  });
  hook("DELETE", "/faults", ({ core }) => {
    core.faults.clear();
    return ok();
  });

  hook("POST", "/settings", ({ core, req }) => {
    for (const key of ADJUSTABLE) {
      const value = req.body[key];
      if (typeof value === "number") (core.settings as unknown as Record<string, number>)[key] = value;
    }
    return json(core.settings);
  });

  // {outcome: "approve" | "deny" | "wait", sub?, email?, name?}
  hook("POST", "/apple/consent", ({ core, req }) => {
    const { outcome, sub, email, name } = req.body;
    core.appleConsent = {
      outcome: outcome === "deny" || outcome === "wait" ? outcome : "approve",
      sub: typeof sub === "string" ? sub : core.appleConsent.sub,
      email: typeof email === "string" ? email : core.appleConsent.email,
      name: typeof name === "string" || name === null ? (name as string | null) : core.appleConsent.name,
    };
    return json(core.appleConsent);
  });

  // The current authenticator code of an account (of the secret being set up, before activation).
  hook("GET", "/totp", ({ core, req }) => {
    const account = core.store.accountByEmail(req.query.get("email") ?? "");
    const secret = account?.totp.pendingSecret ?? account?.totp.secret;
    if (!secret) throw new ServiceError(404, "TOTP_NOT_SET");
    return json({ code: totpCode(secret, core.clock.nowSeconds()) });
  });

  // {field: "approverPub" | "requesterPub" | "commitment", value}: the service shows one side of
  // every device approval a value of the test's choosing; DELETE stops it.
  hook("POST", "/approvals/tamper", ({ core, req }) => {
    const { field, value } = req.body;
    if ((field !== "approverPub" && field !== "requesterPub" && field !== "commitment") || typeof value !== "string")
      throw new ServiceError(400, "INVALID_REQUEST");
    core.approvalTamper = { field, value };
    return ok();
  });
  hook("DELETE", "/approvals/tamper", ({ core }) => {
    core.approvalTamper = null;
    return ok();
  });

  // {mode: "swapAfterReveal" | "failFirstReveal"}: the service sits in the middle of every
  // device approval made from now on (see approvalMitm.ts); GET reports what it got; DELETE stops it.
  hook("POST", "/approvals/mitm", ({ core, req }) => {
    const { mode } = req.body;
    if (mode !== "swapAfterReveal" && mode !== "failFirstReveal") throw new ServiceError(400, "INVALID_REQUEST");
    core.approvalMitm = new ApprovalMitm(mode);
    return ok();
  });
  hook("GET", "/approvals/mitm", ({ core }) => json({ approvals: core.approvalMitm?.report() ?? [] }));
  hook("DELETE", "/approvals/mitm", ({ core }) => {
    core.approvalMitm = null;
    return ok();
  });

  // {email, protocolVersion?, keyOrigin?}: the sync settings of an account (older protocol, key origin).
  hook("POST", "/account/sync", ({ core, req }) => {
    const account = core.store.accountByEmail(String(req.body.email ?? ""));
    if (!account) throw new ServiceError(404, "ACCOUNT_NOT_FOUND");
    const { protocolVersion, keyOrigin } = req.body;
    if (typeof protocolVersion === "number") account.sync.protocolVersion = protocolVersion;
    if (typeof keyOrigin === "string" || keyOrigin === null) account.sync.keyOrigin = keyOrigin as string | null;
    return json(account.sync);
  });

  hook("GET", "/state", ({ core }) => json(core.store.state));
  hook("POST", "/reset", ({ core }) => {
    core.store.reset();
    core.faults.clear();
    core.clock.offsetMs = 0;
    core.appleConsent = DEFAULT_APPLE_CONSENT;
    core.approvalTamper = null;
    core.approvalMitm = null;
    return ok();
  });
}
