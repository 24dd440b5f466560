export const UNKNOWN_ERROR_TEXT = "Errore sconosciuto.";

function nonBlank(value: unknown): value is string {
  return typeof value === "string" && value.trim() !== "";
}

/** The text shown to the user for any error value. */
export function errorText(error: unknown): string {
  if (error instanceof Error) return nonBlank(error.message) ? error.message : UNKNOWN_ERROR_TEXT;
  if (nonBlank(error)) return error;
  if (error !== null && typeof error === "object") {
    const message = (error as { message?: unknown }).message;
    if (nonBlank(message)) return message;
    let text: string | undefined;
    try {
      text = JSON.stringify(error);
    } catch {
      text = undefined;
    }
    if (text === undefined) {
      try {
        // eslint-disable-next-line @typescript-eslint/no-base-to-string -- last resort: a class's own toString may carry the message
        text = String(error);
      } catch {
        text = undefined;
      }
    }
    return nonBlank(text) ? text : UNKNOWN_ERROR_TEXT;
  }
  return UNKNOWN_ERROR_TEXT;
}
