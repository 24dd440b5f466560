// A stand-in for Google's OAuth endpoints on 127.0.0.1: the authorization page (which
// consents at once, or declines, as the tests decide), the token endpoint with its PKCE
// check, and the keys that sign the ID tokens it issues (RS256).
import { createHash, generateKeyPairSync, randomBytes, sign, type KeyObject } from "node:crypto";
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";

export const GOOGLE_ISSUER = "https://accounts.google.com";

export interface GoogleIdentity {
  sub: string;
  email: string;
  name?: string;
  emailVerified?: boolean;
}

export interface GoogleFakeOptions {
  port?: number;
  clientId: string;
  /** When set, the token endpoint requires it. */
  clientSecret?: string;
}

export interface GoogleFake {
  origin: string;
  certsUrl: string;
  /** What the authorization page does next: sign in as this identity, or decline. */
  consent: { identity: GoogleIdentity } | { decline: true };
  /** An ID token signed with the fake's key; `claims` override the defaults. */
  mintIdToken(identity: GoogleIdentity, claims?: Record<string, unknown>, signingKey?: KeyObject): string;
  close(): Promise<void>;
}

interface PendingCode {
  clientId: string;
  redirectUri: string;
  challenge: string;
  identity: GoogleIdentity;
}

const KEY_ID = "fake-google-1";

function readBody(request: IncomingMessage): Promise<string> {
  return new Promise((resolve) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => resolve(Buffer.concat(chunks).toString("utf8")));
  });
}

function sendJson(response: ServerResponse, status: number, value: unknown): void {
  response.writeHead(status, { "Content-Type": "application/json" }).end(JSON.stringify(value));
}

export async function startGoogleFake(options: GoogleFakeOptions): Promise<GoogleFake> {
  const { privateKey, publicKey } = generateKeyPairSync("rsa", { modulusLength: 2048 });
  const codes = new Map<string, PendingCode>();
  const b64url = (value: unknown) => Buffer.from(JSON.stringify(value)).toString("base64url");

  const fake: GoogleFake = {
    origin: "",
    certsUrl: "",
    consent: { identity: { sub: "google-user-1", email: "google.user@example.test", name: "Google User" } },
    mintIdToken(identity, claims = {}, signingKey = privateKey) {
      const now = Math.floor(Date.now() / 1000);
      const head = b64url({ alg: "RS256", kid: KEY_ID, typ: "JWT" });
      const body = b64url({
        iss: GOOGLE_ISSUER,
        aud: options.clientId,
        azp: options.clientId,
        sub: identity.sub,
        email: identity.email,
        email_verified: identity.emailVerified ?? true,
        name: identity.name,
        iat: now,
        exp: now + 3600,
        ...claims,
      });
      const signature = sign("RSA-SHA256", Buffer.from(`${head}.${body}`), signingKey).toString("base64url");
      return `${head}.${body}.${signature}`;
    },
    close: async () => {},
  };

  const server = createServer((request, response) => {
    void (async () => {
      const url = new URL(request.url ?? "/", "http://127.0.0.1");
      if (request.method === "GET" && url.pathname === "/o/oauth2/v2/auth") {
        const q = url.searchParams;
        const redirectUri = q.get("redirect_uri") ?? "";
        const redirect = new URL(redirectUri);
        if (q.get("client_id") !== options.clientId || redirect.hostname !== "127.0.0.1" || q.get("code_challenge_method") !== "S256") {
          response.writeHead(400, { "Content-Type": "text/plain" }).end("invalid_request");
          return;
        }
        redirect.searchParams.set("state", q.get("state") ?? "");
        if ("decline" in fake.consent) {
          redirect.searchParams.set("error", "access_denied");
        } else {
          const code = randomBytes(24).toString("base64url");
          codes.set(code, { clientId: options.clientId, redirectUri, challenge: q.get("code_challenge") ?? "", identity: fake.consent.identity });
          redirect.searchParams.set("code", code);
        }
        response.writeHead(302, { Location: redirect.toString() }).end();
      } else if (request.method === "POST" && url.pathname === "/token") {
        const form = new URLSearchParams(await readBody(request));
        const pending = codes.get(form.get("code") ?? "");
        const verifier = form.get("code_verifier") ?? "";
        const invalid = (description: string) => sendJson(response, 400, { error: "invalid_grant", error_description: description });
        if (!pending || form.get("grant_type") !== "authorization_code") return invalid("Bad code.");
        codes.delete(form.get("code") ?? "");
        if (form.get("client_id") !== pending.clientId || form.get("redirect_uri") !== pending.redirectUri) return invalid("Mismatch.");
        if (options.clientSecret !== undefined && form.get("client_secret") !== options.clientSecret)
          return sendJson(response, 401, { error: "invalid_client" });
        if (createHash("sha256").update(verifier).digest("base64url") !== pending.challenge) return invalid("Bad code verifier.");
        sendJson(response, 200, { id_token: fake.mintIdToken(pending.identity), token_type: "Bearer", expires_in: 3599 });
      } else if (request.method === "GET" && url.pathname === "/oauth2/v3/certs") {
        sendJson(response, 200, { keys: [{ ...publicKey.export({ format: "jwk" }), kid: KEY_ID, alg: "RS256", use: "sig" }] });
      } else {
        response.writeHead(404).end();
      }
    })();
  });
  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port ?? 0, "127.0.0.1", resolve);
  });
  fake.origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  fake.certsUrl = `${fake.origin}/oauth2/v3/certs`;
  fake.close = () =>
    new Promise<void>((resolve) => {
      server.closeAllConnections();
      server.close(() => resolve());
    });
  return fake;
}
