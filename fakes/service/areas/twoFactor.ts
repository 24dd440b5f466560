// Two-factor authentication with an authenticator app: setup, activation, removal.
import { ServiceError, json, ok, textField } from "../http";
import { passwordMatches } from "../passwords";
import type { Router } from "../router";
import type { Account } from "../store";
import { randomToken, tokenHash } from "../tokens";
import { matchTotp, newTotpSecret, otpauthUri } from "../totp";

const BACKUP_CODES = 8;

function assertPassword(account: Account, body: Record<string, unknown>): void {
  if (!account.passwordHash) return; // accounts of a provider sign-in have none
  if (!passwordMatches(textField(body, "password", "WRONG_PASSWORD"), account.passwordHash))
    throw new ServiceError(403, "WRONG_PASSWORD");
}

export function registerTwoFactorRoutes(router: Router): void {
  router.api(
    "POST",
    "/auth/totp/setup",
    ({ req, auth }) => {
      const account = auth!.account;
      if (account.totp.enabled) throw new ServiceError(409, "TOTP_ALREADY_ENABLED");
      assertPassword(account, req.body);
      const secret = newTotpSecret();
      account.totp.pendingSecret = secret;
      return json({ secret, uri: otpauthUri(secret, account.email) });
    },
    "required",
  );

  router.api(
    "POST",
    "/auth/totp/verify",
    ({ core, req, auth }) => {
      const account = auth!.account;
      const pending = account.totp.pendingSecret;
      if (!pending) throw new ServiceError(400, "TOTP_SETUP_REQUIRED");
      const step = matchTotp(pending, String(req.body.token ?? "").trim(), core.clock.nowSeconds(), -1);
      if (step === null) throw new ServiceError(400, "INVALID_TOTP");
      const backupCodes = Array.from({ length: BACKUP_CODES }, () => randomToken(6).toUpperCase().replace(/[^A-Z0-9]/g, "X"));
      account.totp = { enabled: true, secret: pending, pendingSecret: null, lastUsedStep: step, backupCodeHashes: backupCodes.map(tokenHash) };
      auth!.session.mfaVerified = true;
      return json({ enabled: true, backupCodes });
    },
    "required",
  );

  router.api(
    "DELETE",
    "/auth/totp",
    ({ core, req, auth }) => {
      const account = auth!.account;
      if (!account.totp.enabled || !account.totp.secret) throw new ServiceError(400, "TOTP_NOT_ENABLED");
      assertPassword(account, req.body);
      const step = matchTotp(account.totp.secret, String(req.body.token ?? "").trim(), core.clock.nowSeconds(), account.totp.lastUsedStep);
      if (step === null) throw new ServiceError(400, "INVALID_TOTP");
      account.totp = { enabled: false, secret: null, pendingSecret: null, lastUsedStep: -1, backupCodeHashes: [] };
      return ok();
    },
    "required",
  );
}
