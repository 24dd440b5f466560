// The front end's clients of the maker's service. Every exchange goes through the host's
// `post_sync_request`; these add the client headers, read the JSON answer and turn HTTP
// errors into errors carrying `status` and `code`.
import { APP_VERSION, SERVICE_BASE_URL } from "../build-settings";
import { invokeCommand } from "../host";
import { describeError, recordDiagnosticEvent, type DiagnosticArea } from "../shell/diagnostics";
import { serverAgePolicy } from "./serverAgePolicy";
import { isPlainObject } from "../shell/isPlainObject";

export type HeaderPair = [string, string];
export type QueryPair = [string, string];

export interface SyncHttpResponse {
  status: number;
  body: string;
}

export type ServerError = Error & { status?: number; code?: string };

export const API_BASE_URL = `${SERVICE_BASE_URL.replace(/\/+$/, "")}/api/v1`;
export const SYNC_API_BASE_URL = API_BASE_URL;
export const clientHeaders: readonly HeaderPair[] = [
  ["X-Kelvara-Client", `desktop/${APP_VERSION}`],
  ["X-Kelvara-Sync-Protocol", "2"],
];

export interface ServerRequestOptions {
  body?: unknown;
  accessToken?: string | null;
}

export interface SyncServerRequestOptions extends ServerRequestOptions {
  apiBaseUrl?: string;
  queryParams?: QueryPair[] | null;
}

let onUnreachable: (() => void) | null = null;
let onReachable: (() => void) | null = null;

// The shell learns here when the service stops answering and when it answers again.
export function setServerReachabilityHandlers(unreachable: () => void, reachable: () => void): void {
  onUnreachable = unreachable;
  onReachable = reachable;
}

export function createServerError(message: string, status?: number, code?: string): ServerError {
  const error: ServerError = new Error(message);
  if (status !== undefined) error.status = status;
  if (code !== undefined) error.code = code;
  return error;
}

interface Flavour {
  area: DiagnosticArea;
  label: string; // "server" or "sync" in the diagnostics titles
  emptyIsNull: boolean;
  nonJsonMessage: (status: number, path: string, cut: string) => string;
  codeOf: (answer: Record<string, unknown>) => string | undefined;
  ageCodes: boolean;
  intakeFor: (path: string) => boolean;
}

const serverFlavour: Flavour = {
  area: "server",
  label: "server",
  emptyIsNull: true,
  nonJsonMessage: (status, path, cut) => `Non-JSON response (${status}) from ${path}: ${cut}`,
  codeOf: (answer) => text(answer.code) ?? text(answer.error),
  ageCodes: true,
  intakeFor: (path) => path !== "/me/age-policy",
};

const syncFlavour: Flavour = {
  area: "sync",
  label: "sync",
  emptyIsNull: false,
  nonJsonMessage: (status, path, cut) => `Risposta sync non JSON (${status}) da ${path}: ${cut}`,
  codeOf: (answer) => text(answer.error),
  ageCodes: false,
  intakeFor: () => true,
};

function text(value: unknown): string | undefined {
  return typeof value === "string" ? value : undefined;
}

function asObject(value: unknown): Record<string, unknown> | undefined {
  return isPlainObject(value) ? value : undefined;
}

async function request(
  flavour: Flavour,
  method: string,
  path: string,
  input: Record<string, unknown>,
  body: unknown,
): Promise<unknown> {
  const policy = serverAgePolicy();
  policy.checkRequest(method, path, body);
  const where = `${method} ${path}`;

  let response: SyncHttpResponse;
  try {
    response = await invokeCommand<SyncHttpResponse>("post_sync_request", {
      input: { endpoint: path, method, body: body == null ? null : JSON.stringify(body), ...input },
    });
  } catch (error) {
    const described = describeError(error);
    recordDiagnosticEvent({
      area: flavour.area,
      title: `Connessione ${flavour.label} fallita: ${where}`,
      detail: described.message,
      status: described.status,
      code: described.code,
    });
    if (described.status === undefined) onUnreachable?.();
    throw error;
  }
  onReachable?.();

  const trimmed = response.body.trim();
  let answer: unknown = null;
  if (trimmed !== "" || !flavour.emptyIsNull) {
    try {
      answer = JSON.parse(trimmed);
    } catch {
      const cut = Array.from(trimmed).slice(0, 160).join("") || "<empty response>";
      recordDiagnosticEvent({
        area: flavour.area,
        title: `Risposta ${flavour.label} non valida: ${where}`,
        detail: cut,
        status: response.status,
      });
      throw createServerError(flavour.nonJsonMessage(response.status, path, cut), response.status);
    }
  }

  if (response.status >= 400) {
    const fields = asObject(answer) ?? {};
    const error = text(fields.error);
    if (flavour.ageCodes && error === "ADULT_FEATURE_REQUIRED") throw policy.restrictionError(true);
    if (flavour.ageCodes && error === "ACCOUNT_AGE_RESTRICTED") throw policy.restrictionError(false);
    const message = error ?? `HTTP ${response.status}`;
    const code = flavour.codeOf(fields);
    recordDiagnosticEvent({
      area: flavour.area,
      title: `Errore ${flavour.label}: ${where}`,
      detail: message,
      status: response.status,
      code,
    });
    throw createServerError(message, response.status, code);
  }

  if (flavour.intakeFor(path)) policy.applyFromAnswer(path, answer);
  return answer;
}

// A request to the account, food, recipe or credit paths. Null for an empty answer.
export function serverRequest<T = unknown>(
  method: string,
  path: string,
  options: ServerRequestOptions = {},
): Promise<T | null> {
  const input = {
    apiBaseUrl: API_BASE_URL,
    accessToken: options.accessToken ?? null,
    queryParams: null,
    headers: clientHeaders,
  };
  return request(serverFlavour, method, path, input, options.body) as Promise<T | null>;
}

// A request to the sync and key paths; the answer must be JSON.
export function syncServerRequest<T = unknown>(
  method: string,
  path: string,
  options: SyncServerRequestOptions = {},
): Promise<T> {
  const input = {
    apiBaseUrl: options.apiBaseUrl ?? SYNC_API_BASE_URL,
    accessToken: options.accessToken ?? null,
    queryParams: options.queryParams ?? null,
    headers: clientHeaders,
  };
  return request(syncFlavour, method, path, input, options.body) as Promise<T>;
}
