// The HTTP server: reads the request, applies forced faults, finds the route, checks the
// bearer token and the age rules, and answers JSON errors as {"error": CODE}.
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { authenticate, enforceAgeGate } from "./auth";
import { registerAccountRoutes } from "./areas/account";
import { registerAppleRoutes } from "./areas/apple";
import { registerAssistantRoutes } from "./areas/assistant";
import { registerApprovalRoutes } from "./areas/approvals";
import { registerAuthRoutes } from "./areas/auth";
import { registerEmailRoutes } from "./areas/email";
import { registerFoodRoutes } from "./areas/foods";
import { registerGoogleRoutes } from "./areas/google";
import { registerRecipeRoutes } from "./areas/recipes";
import { registerSyncDataRoutes } from "./areas/syncData";
import { registerSyncKeyRoutes } from "./areas/syncKeys";
import { registerTestHooks } from "./areas/testHooks";
import { registerTwoFactorRoutes } from "./areas/twoFactor";
import { Clock } from "./clock";
import { DEFAULT_APPLE_CONSENT, DEFAULT_SETTINGS, type ServiceCore, type ServiceSettings } from "./core";
import { Faults } from "./faults";
import { ServiceError, type Reply, type ServiceRequest } from "./http";
import { API_PREFIX, Router, TEST_HOOK_PREFIX, type Scope } from "./router";
import { Store } from "./store";

const MAX_BODY_BYTES = 1 << 20;

export interface ServiceOptions extends Partial<ServiceSettings> {
  /** 0 (default) picks a free port. */
  port?: number;
  /** Keep the state in this JSON file (read at start, written after every change). */
  stateFile?: string;
}

export interface RunningService {
  core: ServiceCore;
  origin: string;
  /** The API base the application is built with: origin + "/api/v1". */
  apiBase: string;
  close(): Promise<void>;
}

function buildRouter(): Router {
  const router = new Router();
  registerAuthRoutes(router);
  registerTwoFactorRoutes(router);
  registerGoogleRoutes(router);
  registerAppleRoutes(router);
  registerAccountRoutes(router);
  registerEmailRoutes(router);
  registerAssistantRoutes(router);
  registerFoodRoutes(router);
  registerRecipeRoutes(router);
  registerSyncKeyRoutes(router);
  registerSyncDataRoutes(router);
  registerApprovalRoutes(router);
  registerTestHooks(router);
  return router;
}

async function send(response: ServerResponse, reply: Reply): Promise<void> {
  if ("stream" in reply) {
    response.writeHead(reply.status ?? 200, { "Content-Type": reply.contentType, "Cache-Control": "no-cache" });
    response.flushHeaders();
    try {
      for await (const piece of reply.stream) {
        if (response.destroyed) return;
        response.write(piece);
      }
    } finally {
      if (!response.writableEnded) response.end();
    }
  } else if ("text" in reply) {
    response.writeHead(reply.status ?? 200, { "Content-Type": "text/plain; charset=utf-8" }).end(reply.text);
  } else if ("redirect" in reply) {
    response.writeHead(reply.status, { Location: reply.redirect }).end();
  } else if ("html" in reply) {
    response.writeHead(reply.status ?? 200, { "Content-Type": "text/html; charset=utf-8" }).end(reply.html);
  } else {
    response.writeHead(reply.status ?? 200, { "Content-Type": "application/json" }).end(JSON.stringify(reply.json));
  }
}

function readBody(request: IncomingMessage, maxBytes: number): Promise<string> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    let size = 0;
    request.on("data", (chunk: Buffer) => {
      size += chunk.length;
      if (size > maxBytes) reject(new ServiceError(413, "PAYLOAD_TOO_LARGE"));
      else chunks.push(chunk);
    });
    request.on("end", () => resolve(Buffer.concat(chunks).toString("utf8")));
    request.on("error", reject);
  });
}

function parseBody(text: string): Record<string, unknown> {
  if (text.trim() === "") return {};
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    throw new ServiceError(400, "INVALID_JSON");
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) throw new ServiceError(400, "INVALID_JSON");
  return value as Record<string, unknown>;
}

function scopeOf(path: string): { scope: Scope; path: string } {
  if (path === API_PREFIX || path.startsWith(`${API_PREFIX}/`)) return { scope: "api", path: path.slice(API_PREFIX.length) };
  if (path.startsWith(`${TEST_HOOK_PREFIX}/`)) return { scope: "hook", path };
  return { scope: "page", path };
}

async function handle(core: ServiceCore, router: Router, request: IncomingMessage, response: ServerResponse): Promise<void> {
  const url = new URL(request.url ?? "/", "http://127.0.0.1");
  const method = (request.method ?? "GET").toUpperCase();
  const { scope, path } = scopeOf(url.pathname);

  if (scope !== "hook") {
    const fault = core.faults.take(method, url.pathname);
    if (fault?.delayMs) await new Promise((resolve) => setTimeout(resolve, fault.delayMs));
    if (fault?.drop) {
      request.socket.destroy();
      return;
    }
    if (fault?.json !== undefined) {
      send(response, { status: fault.status ?? 200, json: fault.json });
      return;
    }
    if (fault?.status) throw new ServiceError(fault.status, fault.error ?? `HTTP_${fault.status}`);
  }
  if (scope === "api") {
    const protocol = request.headers["x-kelvara-sync-protocol"];
    if (typeof protocol === "string" && Number(protocol) < 2) throw new ServiceError(426, "CLIENT_UPGRADE_REQUIRED");
  }

  const found = router.match(scope, method, path);
  if (found === null) throw new ServiceError(404, "NOT_FOUND");
  if (found === "method") throw new ServiceError(405, "METHOD_NOT_ALLOWED");
  const req: ServiceRequest = {
    method,
    path,
    query: url.searchParams,
    headers: request.headers,
    remoteAddress: request.socket.remoteAddress,
    body: parseBody(await readBody(request, found.route.maxBodyBytes ?? MAX_BODY_BYTES)),
  };
  const auth = found.route.auth === "none" ? null : authenticate(core, req, found.route.auth === "required");
  if (auth && scope === "api") enforceAgeGate(method, path, auth.account);
  const reply = await found.route.handler({ core, req, params: found.params, auth });
  if (method !== "GET") core.store.save();
  await send(response, reply);
}

/** Starts the service on 127.0.0.1. */
export async function startService(options: ServiceOptions = {}): Promise<RunningService> {
  const { port = 0, stateFile, ...overrides } = options;
  const core: ServiceCore = {
    store: new Store(stateFile),
    clock: new Clock(),
    faults: new Faults(),
    settings: { ...DEFAULT_SETTINGS, ...overrides },
    appleConsent: DEFAULT_APPLE_CONSENT,
    approvalTamper: null,
    approvalMitm: null,
    origin: "",
  };
  const router = buildRouter();
  const server = createServer((request, response) => {
    handle(core, router, request, response).catch((error: unknown) => {
      if (response.headersSent || request.socket.destroyed) return;
      if (error instanceof ServiceError) {
        void send(response, { status: error.status, json: { error: error.code, ...error.extra } });
      } else {
        console.error("service: unexpected failure", error);
        void send(response, { status: 500, json: { error: "INTERNAL_ERROR" } });
      }
    });
  });
  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  core.origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  return {
    core,
    origin: core.origin,
    apiBase: `${core.origin}${API_PREFIX}`,
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}
