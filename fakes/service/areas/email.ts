// Mail the service sends (kept in the outbox the tests read): the address verification and
// the password reset, with the pages their links open.
import { revokeSessions } from "../accounts";
import type { ServiceCore } from "../core";
import { ServiceError, json, ok, optionalText, textField } from "../http";
import { assertPasswordRules, hashPassword } from "../passwords";
import type { Router } from "../router";
import { newId, type Account, type OutboxMessage } from "../store";
import { randomToken, tokenHash } from "../tokens";

const VERIFY_TTL_MS = 24 * 3600 * 1000;
const RESET_TTL_MS = 3600 * 1000;
const VERIFY_LIMIT = 3;
const VERIFY_WINDOW_MS = 10 * 60 * 1000;

function send(core: ServiceCore, account: Account, kind: OutboxMessage["kind"], locale: string | null): void {
  const token = randomToken();
  const ttl = kind === "verify-email" ? VERIFY_TTL_MS : RESET_TTL_MS;
  core.store.state.emailTokens[tokenHash(token)] = { accountId: account.id, kind, expiresAt: core.clock.now() + ttl, used: false };
  core.store.state.outbox.push({
    id: newId(),
    to: account.email,
    kind,
    token,
    link: `${core.origin}/${kind}?token=${token}`,
    locale,
    sentAt: core.clock.iso(),
  });
}

/** The account of an unused, unexpired mailed token (used up by this call). */
function redeem(core: ServiceCore, token: string, kind: OutboxMessage["kind"]): Account {
  const record = core.store.state.emailTokens[tokenHash(token)];
  const account = record && core.store.state.accounts[record.accountId];
  if (!record || !account || record.kind !== kind || record.used || record.expiresAt <= core.clock.now())
    throw new ServiceError(400, "INVALID_TOKEN");
  record.used = true;
  return account;
}

const page = (message: string, form = "") =>
  `<!doctype html><html lang="it"><meta charset="utf-8"><title>Kelvara</title><body><p>${message}</p>${form}</body></html>`;

export function registerEmailRoutes(router: Router): void {
  router.api(
    "POST",
    "/me/verify-email/request",
    ({ core, req, auth }) => {
      const account = auth!.account;
      if (account.emailVerified) return json({ alreadyVerified: true });
      const since = core.clock.now() - VERIFY_WINDOW_MS;
      const recent = (core.store.state.verifyRequests[account.id] ?? []).filter((at) => at > since);
      if (recent.length >= VERIFY_LIMIT) throw new ServiceError(429, "TOO_MANY_REQUESTS");
      core.store.state.verifyRequests[account.id] = [...recent, core.clock.now()];
      send(core, account, "verify-email", optionalText(req.body, "locale") ?? null);
      return json({ sent: true });
    },
    "required",
  );

  router.add("page", "GET", "/verify-email", ({ core, req }) => {
    try {
      redeem(core, req.query.get("token") ?? "", "verify-email").emailVerified = true;
    } catch {
      return { status: 400, html: page("Il link non è valido o è scaduto.") };
    }
    core.store.save();
    return { html: page("Indirizzo email verificato. Puoi tornare in Kelvara.") };
  });

  // Answers the same whether or not the address has an account.
  router.api("POST", "/auth/forgot-password", ({ core, req }) => {
    const account = core.store.accountByEmail(textField(req.body, "email"));
    if (account) send(core, account, "reset-password", null);
    return ok();
  });

  router.api("POST", "/auth/reset-password", ({ core, req }) => {
    const password = textField(req.body, "newPassword", "WEAK_PASSWORD");
    assertPasswordRules(password);
    const account = redeem(core, textField(req.body, "token", "INVALID_TOKEN"), "reset-password");
    account.passwordHash = hashPassword(password);
    revokeSessions(core, (session) => session.accountId === account.id);
    return ok();
  });

  router.add("page", "GET", "/reset-password", ({ req }) => {
    const token = JSON.stringify(req.query.get("token") ?? "").replace(/</g, "\\u003c");
    const form = `<form id="f"><input id="p" type="password" placeholder="Nuova password"><button>Salva</button></form>
<script>document.getElementById("f").onsubmit=async(e)=>{e.preventDefault();const r=await fetch("/api/v1/auth/reset-password",
{method:"POST",body:JSON.stringify({token:${token},newPassword:document.getElementById("p").value})});
document.body.textContent=r.ok?"Password aggiornata.":"Reimpostazione non riuscita: "+(await r.json()).error;};</script>`;
    return { html: page("Scegli una nuova password.", form) };
  });
}
