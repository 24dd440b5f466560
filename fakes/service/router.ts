// Routes of the service: API routes under the API prefix (optionally signed in), pages a
// browser opens, and test hooks under their own prefix.
import type { Account, Session } from "./store";
import type { Reply, ServiceRequest } from "./http";
import type { ServiceCore } from "./core";

export const API_PREFIX = "/api/v1";
export const TEST_HOOK_PREFIX = "/__test";

export type Scope = "api" | "page" | "hook";
/** "required": a valid bearer token; "optional": the account when one is sent and valid. */
export type AuthMode = "none" | "required" | "optional";

export interface SignedIn {
  account: Account;
  session: Session;
}

export interface Context {
  core: ServiceCore;
  req: ServiceRequest;
  params: Record<string, string>;
  /** Set on routes with auth "required" (and "optional" when a valid token came). */
  auth: SignedIn | null;
}

export type Handler = (context: Context) => Reply | Promise<Reply>;

interface Route {
  scope: Scope;
  method: string;
  pattern: RegExp;
  keys: string[];
  auth: AuthMode;
  handler: Handler;
  /** Largest request body taken; larger ones are refused with 413. */
  maxBodyBytes?: number;
}

export interface RouteOptions {
  maxBodyBytes?: number;
}

export class Router {
  private readonly routes: Route[] = [];

  /** `path` may hold ":name" segments, handed to the handler as params. */
  add(scope: Scope, method: string, path: string, handler: Handler, auth: AuthMode = "none", options: RouteOptions = {}): void {
    const keys: string[] = [];
    const source = path.replace(/:([A-Za-z]+)/g, (_match, key: string) => {
      keys.push(key);
      return "([^/]+)";
    });
    this.routes.push({ scope, method, pattern: new RegExp(`^${source}$`), keys, auth, handler, maxBodyBytes: options.maxBodyBytes });
  }

  api(method: string, path: string, handler: Handler, auth: AuthMode = "none", options: RouteOptions = {}): void {
    this.add("api", method, path, handler, auth, options);
  }

  /** The route for a request, or "method" when only other methods match the path. */
  match(scope: Scope, method: string, path: string): { route: Route; params: Record<string, string> } | "method" | null {
    let pathMatched = false;
    for (const route of this.routes) {
      if (route.scope !== scope) continue;
      const found = route.pattern.exec(path);
      if (!found) continue;
      pathMatched = true;
      if (route.method !== method) continue;
      const params: Record<string, string> = {};
      route.keys.forEach((key, index) => (params[key] = decodeURIComponent(found[index + 1])));
      return { route, params };
    }
    return pathMatched ? "method" : null;
  }
}
