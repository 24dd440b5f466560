// Sign-in with a Google ID token, checked here for signature, issuer, audience, authorized
// party and expiry against the signing keys Google publishes (a JSON Web Key Set).
import { createPublicKey, verify, type JsonWebKey } from "node:crypto";
import { providerSignIn } from "../accounts";
import type { GoogleSettings, ServiceCore } from "../core";
import { ServiceError, json, textField } from "../http";
import type { Router } from "../router";

interface Jwk extends JsonWebKey {
  kid?: string;
}

async function signingKeys(settings: GoogleSettings): Promise<Jwk[]> {
  let answer: Response;
  try {
    answer = await fetch(settings.certsUrl);
  } catch {
    throw new ServiceError(502, "GOOGLE_CERTS_UNAVAILABLE");
  }
  if (!answer.ok) throw new ServiceError(502, "GOOGLE_CERTS_UNAVAILABLE");
  const set = (await answer.json()) as { keys?: Jwk[] };
  return Array.isArray(set.keys) ? set.keys : [];
}

function decodePart(part: string): Record<string, unknown> {
  try {
    const value = JSON.parse(Buffer.from(part, "base64url").toString("utf8")) as unknown;
    if (typeof value === "object" && value !== null) return value as Record<string, unknown>;
  } catch {
    // falls through
  }
  throw new ServiceError(401, "GOOGLE_INVALID_TOKEN");
}

export interface GoogleIdentity {
  sub: string;
  email: string;
  name: string | null;
}

export async function verifyGoogleIdToken(core: ServiceCore, idToken: string): Promise<GoogleIdentity> {
  const settings = core.settings.google;
  if (!settings || settings.clientIds.length === 0) throw new ServiceError(503, "GOOGLE_PROVIDER_NOT_CONFIGURED");
  const parts = idToken.split(".");
  if (parts.length !== 3) throw new ServiceError(401, "GOOGLE_INVALID_TOKEN");
  const header = decodePart(parts[0]);
  const claims = decodePart(parts[1]);
  if (header.alg !== "RS256") throw new ServiceError(401, "GOOGLE_INVALID_TOKEN");
  const key = (await signingKeys(settings)).find((candidate) => candidate.kid === header.kid);
  const signed = Buffer.from(`${parts[0]}.${parts[1]}`);
  if (!key || !verify("RSA-SHA256", signed, createPublicKey({ key, format: "jwk" }), Buffer.from(parts[2], "base64url")))
    throw new ServiceError(401, "GOOGLE_INVALID_TOKEN");
  if (typeof claims.iss !== "string" || !settings.issuers.includes(claims.iss)) throw new ServiceError(401, "GOOGLE_INVALID_TOKEN");
  if (typeof claims.aud !== "string" || !settings.clientIds.includes(claims.aud))
    throw new ServiceError(401, "GOOGLE_INVALID_AUDIENCE");
  if (claims.azp !== undefined && (typeof claims.azp !== "string" || !settings.clientIds.includes(claims.azp)))
    throw new ServiceError(401, "GOOGLE_INVALID_AUTHORIZED_PARTY");
  if (typeof claims.exp !== "number" || claims.exp <= core.clock.nowSeconds()) throw new ServiceError(401, "GOOGLE_INVALID_TOKEN");
  if (typeof claims.sub !== "string" || typeof claims.email !== "string" || claims.email_verified !== true)
    throw new ServiceError(401, "GOOGLE_INVALID_TOKEN");
  return { sub: claims.sub, email: claims.email, name: typeof claims.name === "string" ? claims.name : null };
}

export function registerGoogleRoutes(router: Router): void {
  router.api("POST", "/auth/google", async ({ core, req }) => {
    const identity = await verifyGoogleIdToken(core, textField(req.body, "idToken", "GOOGLE_INVALID_TOKEN"));
    return json(providerSignIn(core, req.body, { provider: "google", ...identity }));
  });
}
