// The FatSecret food-diary service on loopback: the three-legged OAuth 1.0a flow (request
// token, authorisation page showing the verifier, access token) and the two REST reads
// (a diary day, a food's details). Every request must carry a valid HMAC-SHA1 signature
// with a fresh nonce, checked here independently of the host's signing; a bad one is
// answered 401. Diary days and foods are set by the tests as the service's JSON.
import { createHmac, randomBytes } from "node:crypto";
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";

export type Pair = [string, string];

export interface FatSecretRequest {
  method: string;
  path: string;
  params: Pair[];
  /** Why the request was refused, when it was. */
  refused?: string;
}

export interface FatSecretFakeOptions {
  /** 0 (default) picks a free port. */
  port?: number;
  /** Consumer key -> consumer secret of the developer accounts the service knows. */
  consumers?: Record<string, string>;
}

export interface FatSecretFake {
  origin: string;
  requests: FatSecretRequest[];
  /** Sets the diary of a day (year-month-day) as the "food_entry" objects the service answers. */
  setDay(date: string, entries: readonly Record<string, unknown>[]): void;
  /** Sets the answer of a food's details (the "food" object); foods never set answer 404. */
  setFood(foodId: string, food: Record<string, unknown>): void;
  /** The verifier the authorisation page shows for a request token (after it was opened). */
  verifierFor(requestToken: string): string | undefined;
  /** The access tokens issued so far. */
  accessTokens(): string[];
  /** Forces the next answer of a path to this status and body. */
  failNext(path: string, status: number, body: string): void;
  reset(): void;
  close(): Promise<void>;
}

/** RFC 3986 encoding of the UTF-8 bytes, as OAuth 1.0a signs. */
export function oauthEncode(value: string): string {
  let out = "";
  for (const byte of Buffer.from(value, "utf8")) {
    const char = String.fromCharCode(byte);
    out += /[A-Za-z0-9\-._~]/.test(char) ? char : `%${byte.toString(16).toUpperCase().padStart(2, "0")}`;
  }
  return out;
}

const compareBytes = (a: string, b: string) => Buffer.compare(Buffer.from(a), Buffer.from(b));

export function oauthSignature(method: string, url: string, params: readonly Pair[], consumerSecret: string, tokenSecret = ""): string {
  const normalized = params
    .filter(([name]) => name !== "oauth_signature")
    .map(([name, value]) => [oauthEncode(name), oauthEncode(value)] as const)
    .sort((a, b) => compareBytes(a[0], b[0]) || compareBytes(a[1], b[1]))
    .map(([name, value]) => `${name}=${value}`)
    .join("&");
  const base = `${method.toUpperCase()}&${oauthEncode(url)}&${oauthEncode(normalized)}`;
  return createHmac("sha1", `${oauthEncode(consumerSecret)}&${oauthEncode(tokenSecret)}`).update(base).digest("base64");
}

/** Days since 1970-01-01 of a year-month-day text, as the REST API names a day. */
export function fatSecretDayNumber(date: string): string {
  const [year, month, day] = date.split("-").map(Number);
  return String(Math.round(Date.UTC(year, month - 1, day) / 86_400_000));
}

const token = () => randomBytes(12).toString("hex");

function readBody(request: IncomingMessage): Promise<string> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => resolve(Buffer.concat(chunks).toString("utf8")));
    request.on("error", reject);
  });
}

const form = (pairs: Record<string, string>) => new URLSearchParams(pairs).toString();

export async function startFatSecretFake(options: FatSecretFakeOptions = {}): Promise<FatSecretFake> {
  const consumers = new Map(Object.entries(options.consumers ?? {}));
  const requests: FatSecretRequest[] = [];
  const nonces = new Set<string>();
  let requestTokens = new Map<string, { secret: string; consumerKey: string; verifier?: string }>();
  let accessTokens = new Map<string, { secret: string; consumerKey: string }>();
  let days = new Map<string, Record<string, unknown>[]>();
  let foods = new Map<string, Record<string, unknown>>();
  let failures = new Map<string, { status: number; body: string }>();

  const send = (response: ServerResponse, status: number, type: string, body: string) => {
    response.writeHead(status, { "Content-Type": type });
    response.end(body);
  };

  async function handle(request: IncomingMessage, response: ServerResponse): Promise<void> {
    const url = new URL(request.url ?? "/", "http://127.0.0.1");
    const method = (request.method ?? "GET").toUpperCase();
    const body = await readBody(request);
    const params: Pair[] = [...url.searchParams.entries()];
    if (method === "POST" && (request.headers["content-type"] ?? "").startsWith("application/x-www-form-urlencoded"))
      params.push(...new URLSearchParams(body).entries());
    const seen: FatSecretRequest = { method, path: url.pathname, params };
    requests.push(seen);
    const refuse = (status: number, reason: string) => {
      seen.refused = reason;
      send(response, status, "text/plain", reason);
    };

    const forced = failures.get(url.pathname);
    if (forced) {
      failures.delete(url.pathname);
      send(response, forced.status, "text/plain", forced.body);
      return;
    }

    if (method === "GET" && url.pathname === "/oauth/authorize") {
      const pending = requestTokens.get(url.searchParams.get("oauth_token") ?? "");
      if (!pending) return refuse(400, "unknown request token");
      pending.verifier ??= String(100000 + (randomBytes(3).readUIntBE(0, 3) % 900000));
      send(response, 200, "text/html; charset=utf-8", `<!doctype html><title>FatSecret</title><p>Verifier: <code id="verifier">${pending.verifier}</code></p>`);
      return;
    }

    const value = (name: string) => params.find(([key]) => key === name)?.[1];
    const consumerKey = value("oauth_consumer_key") ?? "";
    const consumerSecret = consumers.get(consumerKey);
    if (consumerSecret === undefined) return refuse(401, "unknown consumer key");
    if (value("oauth_signature_method") !== "HMAC-SHA1" || value("oauth_version") !== "1.0") return refuse(400, "unsupported signature method");
    const nonce = value("oauth_nonce") ?? "";
    if (!/^[A-Za-z0-9]{32}$/.test(nonce) || nonces.has(nonce)) return refuse(401, "invalid or reused nonce");
    if (!/^\d+$/.test(value("oauth_timestamp") ?? "") || Math.abs(Number(value("oauth_timestamp")) - Date.now() / 1000) > 300)
      return refuse(401, "invalid timestamp");
    const signed = `http://${request.headers.host ?? ""}${url.pathname}`;
    const check = (tokenSecret: string) => value("oauth_signature") === oauthSignature(method, signed, params, consumerSecret, tokenSecret);

    if (method === "POST" && url.pathname === "/oauth/request_token") {
      if (value("oauth_callback") !== "oob") return refuse(400, "callback must be oob");
      if (!check("")) return refuse(401, "invalid signature");
      nonces.add(nonce);
      const requestToken = token();
      const secret = token();
      requestTokens.set(requestToken, { secret, consumerKey });
      send(response, 200, "text/plain", form({ oauth_token: requestToken, oauth_token_secret: secret, oauth_callback_confirmed: "true" }));
      return;
    }
    if (method === "GET" && url.pathname === "/oauth/access_token") {
      const requestToken = value("oauth_token") ?? "";
      const pending = requestTokens.get(requestToken);
      if (!pending || pending.consumerKey !== consumerKey) return refuse(401, "unknown request token");
      if (!check(pending.secret)) return refuse(401, "invalid signature");
      nonces.add(nonce);
      if (!pending.verifier || value("oauth_verifier") !== pending.verifier) return refuse(401, "invalid verifier");
      requestTokens.delete(requestToken);
      const accessToken = token();
      const secret = token();
      accessTokens.set(accessToken, { secret, consumerKey });
      send(response, 200, "text/plain", form({ oauth_token: accessToken, oauth_token_secret: secret }));
      return;
    }

    const access = accessTokens.get(value("oauth_token") ?? "");
    if (!access || access.consumerKey !== consumerKey) return refuse(401, "invalid access token");
    if (!check(access.secret)) return refuse(401, "invalid signature");
    nonces.add(nonce);
    if (method === "GET" && url.pathname === "/rest/food-entries/v1") {
      const entries = days.get(value("date") ?? "") ?? [];
      send(response, 200, "application/json", JSON.stringify(entries.length ? { food_entries: { food_entry: entries } } : { food_entries: null }));
      return;
    }
    if (method === "GET" && url.pathname === "/rest/food/v1") {
      const food = foods.get(value("food_id") ?? "");
      if (!food) return refuse(404, "food not found");
      send(response, 200, "application/json", JSON.stringify({ food }));
      return;
    }
    refuse(404, "not found");
  }

  const server = createServer((request, response) => {
    handle(request, response).catch((error: unknown) => send(response, 500, "text/plain", String(error)));
  });
  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port ?? 0, "127.0.0.1", resolve);
  });
  const origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  return {
    origin,
    requests,
    setDay: (date, entries) => days.set(fatSecretDayNumber(date), [...entries]),
    setFood: (foodId, food) => foods.set(foodId, food),
    verifierFor: (requestToken) => requestTokens.get(requestToken)?.verifier,
    accessTokens: () => [...accessTokens.keys()],
    failNext: (path, status, body) => failures.set(path, { status, body }),
    reset() {
      requests.length = 0;
      requestTokens = new Map();
      accessTokens = new Map();
      days = new Map();
      foods = new Map();
      failures = new Map();
    },
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}
