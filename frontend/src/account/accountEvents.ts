// Diagnostics events of the account layer. Details carry error messages and hours, never
// tokens, passwords or codes.
import { describeError, recordDiagnosticEvent, type DiagnosticLevel } from "../shell/diagnostics";

export function accountEvent(level: DiagnosticLevel, title: string, detail?: string): void {
  recordDiagnosticEvent({ area: "account", level, title, detail });
}

export function accountFailure(title: string, error: unknown): void {
  const { message, status, code } = describeError(error);
  recordDiagnosticEvent({ area: "account", level: "error", title, detail: message, status, code });
}
