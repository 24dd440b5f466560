// Bearer tokens and the age rules every signed-in request meets.
import type { ServiceCore } from "./core";
import { ServiceError, type ServiceRequest } from "./http";
import type { SignedIn } from "./router";
import { deviceKey, type Account } from "./store";
import { verifyJwt } from "./tokens";

/** The account and session of the request's bearer token; null when optional and absent or invalid. */
export function authenticate(core: ServiceCore, req: ServiceRequest, required: boolean): SignedIn | null {
  const refuse = (code: string) => {
    if (required) throw new ServiceError(401, code);
    return null;
  };
  const header = req.headers.authorization;
  const token = typeof header === "string" && header.startsWith("Bearer ") ? header.slice(7).trim() : "";
  if (!token) return refuse("UNAUTHORIZED");
  const claims = verifyJwt(token, core.store.state.signingSecret);
  if (!claims || claims.typ !== "access" || typeof claims.sid !== "string") return refuse("INVALID_TOKEN");
  if (typeof claims.exp !== "number" || claims.exp <= core.clock.nowSeconds()) return refuse("TOKEN_EXPIRED");
  const session = core.store.state.sessions[claims.sid];
  if (!session || session.revoked) return refuse("SESSION_REVOKED");
  const account = core.store.state.accounts[session.accountId];
  if (!account) return refuse("SESSION_REVOKED");
  const device = core.store.state.devices[deviceKey(account.id, session.deviceId)];
  if (device) device.lastSeenAt = core.clock.iso();
  return { account, session };
}

/**
 * Under 16 no online feature is served; the assistant and recipe publication need an adult.
 * The account's own paths, sign-in paths and deletions stay open to every band.
 */
export function enforceAgeGate(method: string, path: string, account: Account): void {
  if (method === "DELETE") return;
  if (path === "/me" || path === "/me/age-policy" || path.startsWith("/me/verify-email/") || path.startsWith("/auth/")) return;
  const band = account.agePolicy.band;
  if (band === "under16") throw new ServiceError(403, "ACCOUNT_AGE_RESTRICTED");
  if ((path.startsWith("/ai/") || path.startsWith("/recipes/publications")) && band !== "adult")
    throw new ServiceError(403, "ADULT_FEATURE_REQUIRED");
}
