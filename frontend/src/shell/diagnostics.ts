// In-memory log of account, sync and server events for the diagnostics panel. It only
// records while debug mode is on (local storage "kelvara.debugMode" is "true" at page start).
// Texts are stripped of tokens, passwords, keys and Authorization values before recording.
import { redactSecrets } from "./diagnosticsRedaction";

export type DiagnosticLevel = "error" | "warning" | "info";
export type DiagnosticArea = "server" | "sync" | "account";

export interface DiagnosticEvent {
  id: string;
  timestamp: string;
  level: DiagnosticLevel;
  area: DiagnosticArea;
  title: string;
  detail?: string;
  status?: number;
  code?: string;
}

export interface DiagnosticInput {
  level?: DiagnosticLevel;
  area: DiagnosticArea;
  title: string;
  detail?: string;
  status?: number;
  code?: string;
}

export interface ErrorDescription {
  message: string;
  status?: number;
  code?: string;
}

export const MAX_DIAGNOSTIC_EVENTS = 30;
const DEBUG_MODE_KEY = "kelvara.debugMode";

let debugMode: boolean | undefined;
let events: DiagnosticEvent[] = [];
const listeners = new Set<(events: DiagnosticEvent[]) => void>();

export function isDebugModeEnabled(): boolean {
  if (debugMode === undefined) {
    try {
      debugMode = typeof localStorage !== "undefined" && localStorage.getItem(DEBUG_MODE_KEY) === "true";
    } catch {
      debugMode = false;
    }
  }
  return debugMode;
}

function newId(): string {
  if (typeof crypto !== "undefined" && typeof crypto.randomUUID === "function") return crypto.randomUUID();
  return `${Date.now()}-${Math.random().toString(16).slice(2)}`;
}

function notify(): void {
  for (const listener of listeners) listener(events);
}

export function recordDiagnosticEvent(input: DiagnosticInput): void {
  if (!isDebugModeEnabled()) return;
  const event: DiagnosticEvent = {
    id: newId(),
    timestamp: new Date().toISOString(),
    level: input.level ?? "error",
    area: input.area,
    title: redactSecrets(input.title),
  };
  if (input.detail !== undefined) event.detail = redactSecrets(input.detail);
  if (input.status !== undefined) event.status = input.status;
  if (input.code !== undefined) event.code = redactSecrets(input.code);
  events = [event, ...events].slice(0, MAX_DIAGNOSTIC_EVENTS);
  notify();
}

export function getDiagnosticEvents(): DiagnosticEvent[] {
  return events;
}

export function clearDiagnosticEvents(): void {
  events = [];
  notify();
}

export function onDiagnosticEventsChange(listener: (events: DiagnosticEvent[]) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// Any thrown value as {message, status, code}: status only when a number, code only when a non-empty text.
export function describeError(error: unknown): ErrorDescription {
  const record = typeof error === "object" && error !== null ? (error as Record<string, unknown>) : undefined;
  const message =
    record && typeof record.message === "string" ? record.message : error instanceof Error ? error.message : String(error);
  const description: ErrorDescription = { message };
  if (record && typeof record.status === "number") description.status = record.status;
  if (record && typeof record.code === "string" && record.code !== "") description.code = record.code;
  return description;
}
