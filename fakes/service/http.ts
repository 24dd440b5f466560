// Request and answer types of the service and the error every handler may throw.
import type { IncomingHttpHeaders } from "node:http";

/** A refusal: answered as `{"error": code}` (plus `extra` fields) with `status`. */
export class ServiceError extends Error {
  constructor(
    readonly status: number,
    readonly code: string,
    readonly extra: Record<string, unknown> = {},
  ) {
    super(code);
  }
}

export interface ServiceRequest {
  method: string;
  /** Path without the API prefix for API routes, the full path otherwise. */
  path: string;
  query: URLSearchParams;
  headers: IncomingHttpHeaders;
  /** The address the request came from. */
  remoteAddress?: string;
  /** The parsed JSON body; an empty body is an empty object. */
  body: Record<string, unknown>;
}

export type Reply =
  | { status?: number; json: unknown }
  | { status?: number; html: string }
  | { status: number; redirect: string }
  | { status?: number; text: string }
  /** Written piece by piece as the pieces come (server-sent events). */
  | { status?: number; contentType: string; stream: AsyncIterable<string | Buffer> };

export const json = (value: unknown, status = 200): Reply => ({ status, json: value });
export const ok = (): Reply => json({ ok: true });

/** A required non-blank text field of the body. */
export function textField(body: Record<string, unknown>, name: string, code = "INVALID_REQUEST"): string {
  const value = body[name];
  if (typeof value !== "string" || value.trim() === "") throw new ServiceError(400, code, { field: name });
  return value;
}

export function optionalText(body: Record<string, unknown>, name: string): string | undefined {
  const value = body[name];
  return typeof value === "string" && value.trim() !== "" ? value : undefined;
}
