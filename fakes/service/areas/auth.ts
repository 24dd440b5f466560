// Registration, sign-in with password, token refresh with rotation, and sign-out.
import {
  ageDeclaration,
  assertDeviceMayLink,
  checkSecondFactor,
  createAccount,
  deviceFields,
  isEmail,
  issueTokens,
  openSession,
  signInAnswer,
} from "../accounts";
import { ServiceError, json, ok, optionalText, textField } from "../http";
import { assertPasswordRules, hashPassword, passwordMatches } from "../passwords";
import type { Router } from "../router";
import { normalizeEmail } from "../store";
import { tokenHash } from "../tokens";
import type { ServiceCore } from "../core";

const FAILED_LOGIN_WINDOW_MS = 15 * 60 * 1000;
const FAILED_LOGIN_LIMIT = 10;

function recentFailures(core: ServiceCore, email: string): number[] {
  const since = core.clock.now() - FAILED_LOGIN_WINDOW_MS;
  const recent = (core.store.state.failedLogins[email] ?? []).filter((at) => at > since);
  core.store.state.failedLogins[email] = recent;
  return recent;
}

export function registerAuthRoutes(router: Router): void {
  router.api("POST", "/auth/register", ({ core, req }) => {
    const agePolicy = ageDeclaration(core, req.body);
    const email = normalizeEmail(textField(req.body, "email"));
    const password = textField(req.body, "password");
    const device = deviceFields(req.body);
    if (!isEmail(email)) throw new ServiceError(400, "INVALID_EMAIL");
    if (core.store.accountByEmail(email)) throw new ServiceError(409, "EMAIL_TAKEN");
    assertPasswordRules(password);
    assertDeviceMayLink(core, null, device.deviceId);
    const name = optionalText(req.body, "name")?.trim() ?? null;
    const account = createAccount(core, { email, name, passwordHash: hashPassword(password), agePolicy, emailVerified: false });
    const tokens = openSession(core, account, device, false);
    return json(signInAnswer(account, tokens, { mfaVerified: false, isNewUser: true }));
  });

  router.api("POST", "/auth/login", ({ core, req }) => {
    const email = normalizeEmail(textField(req.body, "email"));
    const password = textField(req.body, "password");
    const device = deviceFields(req.body);
    if (recentFailures(core, email).length >= FAILED_LOGIN_LIMIT) throw new ServiceError(429, "TOO_MANY_REQUESTS");
    const account = core.store.accountByEmail(email);
    if (!account || !passwordMatches(password, account.passwordHash)) {
      core.store.state.failedLogins[email].push(core.clock.now());
      throw new ServiceError(401, "INVALID_CREDENTIALS");
    }
    const mfaVerified = checkSecondFactor(core, account, req.body.totpToken);
    const tokens = openSession(core, account, device, mfaVerified);
    delete core.store.state.failedLogins[email];
    return json(signInAnswer(account, tokens, { mfaVerified, isNewUser: false }));
  });

  // Each refresh token is good once; presenting a used one ends its whole session.
  router.api("POST", "/auth/refresh", ({ core, req }) => {
    const record = core.store.state.refreshTokens[tokenHash(textField(req.body, "refreshToken"))];
    if (!record) throw new ServiceError(401, "INVALID_REFRESH_TOKEN");
    const session = core.store.state.sessions[record.sessionId];
    if (!session || session.revoked) throw new ServiceError(401, "SESSION_REVOKED");
    if (record.usedAt) {
      session.revoked = true;
      core.store.save();
      throw new ServiceError(401, "REFRESH_TOKEN_REUSED");
    }
    if (record.expiresAt <= core.clock.now()) throw new ServiceError(401, "REFRESH_TOKEN_EXPIRED");
    record.usedAt = core.clock.iso();
    return json(issueTokens(core, session));
  });

  // Ends the session of the refresh token (and of the bearer token, when one is sent).
  router.api(
    "POST",
    "/auth/logout",
    ({ core, req, auth }) => {
      const given = optionalText(req.body, "refreshToken");
      const record = given ? core.store.state.refreshTokens[tokenHash(given)] : undefined;
      const sessions = [record?.sessionId, auth?.session.id];
      for (const id of sessions) {
        const session = id ? core.store.state.sessions[id] : undefined;
        if (session) session.revoked = true;
      }
      return ok();
    },
    "optional",
  );
}
