// Sending a message to the assistant: the conversation is stored, the host streams the
// answer as events, and the events become the caller's callbacks.
//
// The host's events name no request, so every listener hears every running stream. Streams
// therefore take turns: one runs at a time and the next starts when it has ended, so two
// callers (the chat and a recipe helper) never receive each other's text.
import { assertAdultFeatureAllowed } from "../account";
import { nowIso } from "../data";
import { invokeCommand, listenEvent, type Unlisten } from "../host";
import { recordDiagnosticEvent } from "../shell/diagnostics";
import { errorText } from "../shell/errorText";
import { appendAiMessage, ensureAiSession, loadAiMessages, setAiSessionTitleOnce } from "./chatStore";
import type { AiAttachmentInput, AiStreamCallbacks } from "./types";

export const AI_TOKEN_EVENT = "kelvara-ai-token";
export const AI_DONE_EVENT = "kelvara-ai-done";
export const AI_ERROR_EVENT = "kelvara-ai-error";
export const INSUFFICIENT_CREDITS = "INSUFFICIENT_CREDITS";
/** The stream ended without a done or error event. */
export const AI_STREAM_INCOMPLETE = "AI_STREAM_INCOMPLETE";

export interface AiSendRequest {
  sessionId: string;
  accessToken: string;
  message: string;
  /** The context object of the scope; none is sent when absent. */
  context?: unknown;
  scope?: string;
  contextType?: string;
  outputFormat?: string;
  locale?: string;
  attachments?: readonly AiAttachmentInput[];
}

let streamQueue: Promise<void> = Promise.resolve();

/** Waits for the streams started earlier to end; resolves to the function that ends this turn. */
function takeStreamTurn(): Promise<() => void> {
  let end = () => {};
  const mine = new Promise<void>((resolve) => (end = resolve));
  const previous = streamQueue;
  streamQueue = previous.then(() => mine);
  return previous.then(() => end);
}

function commandInput(request: AiSendRequest, history: Array<{ role: string; content: string }>): Record<string, unknown> {
  const input: Record<string, unknown> = {
    accessToken: request.accessToken,
    message: request.message,
    history: history.length > 0 ? JSON.stringify(history) : null,
    contextType: request.contextType ?? "board",
  };
  if (request.context !== undefined && request.context !== null) input.context = JSON.stringify(request.context);
  if (request.outputFormat !== undefined) input.outputFormat = request.outputFormat;
  if (request.locale !== undefined) input.locale = request.locale;
  const attachments = request.attachments ?? [];
  if (attachments.length > 0) input.attachments = attachments.map(({ name, mimeType, dataBase64 }) => ({ name, mimeType, dataBase64 }));
  return input;
}

async function runStream(
  sessionId: string,
  input: Record<string, unknown>,
  caller: { current: AiStreamCallbacks | null },
): Promise<void> {
  const endTurn = await takeStreamTurn();
  const unlisten: Unlisten[] = [];
  let answer = "";
  let finished = false;
  // The first of done, error or the stream's end finishes the exchange; later events are ignored.
  const finish = (report: (callbacks: AiStreamCallbacks) => void) => {
    finished = true;
    const callbacks = caller.current;
    caller.current = null;
    if (callbacks) report(callbacks);
  };
  // The answer is stored before the caller hears of the end, so a message sent next carries it
  // in its history; it is kept also when the caller has gone away meanwhile (the panel was closed).
  const complete = async (credits: number, tokens: number) => {
    if (answer !== "") await appendAiMessage(sessionId, "assistant", answer).catch(() => {});
    recordDiagnosticEvent({
      area: "server",
      level: "info",
      title: "Kelvara AI: risposta completata",
      detail: `${credits} crediti rimasti, ${tokens} token usati.`,
    });
    finish((callbacks) => callbacks.onDone(credits, tokens));
  };
  try {
    unlisten.push(
      await listenEvent<{ content?: unknown }>(AI_TOKEN_EVENT, ({ payload }) => {
        if (finished || typeof payload?.content !== "string") return;
        answer += payload.content;
        caller.current?.onToken(payload.content);
      }),
    );
    unlisten.push(
      await listenEvent<{ creditsRemaining?: unknown; tokensUsed?: unknown }>(AI_DONE_EVENT, ({ payload }) => {
        if (finished) return;
        finished = true;
        void complete(Number(payload?.creditsRemaining ?? 0), Number(payload?.tokensUsed ?? 0));
      }),
    );
    unlisten.push(
      await listenEvent<unknown>(AI_ERROR_EVENT, ({ payload }) => {
        if (finished) return;
        const message = typeof payload === "string" ? payload : errorText(payload);
        recordDiagnosticEvent({ area: "server", title: "Kelvara AI: errore streaming", detail: message });
        finish((callbacks) => callbacks.onError(message));
      }),
    );
    recordDiagnosticEvent({ area: "server", level: "info", title: "Kelvara AI: messaggio inviato", detail: `Contesto: ${String(input.contextType)}.` });
    try {
      await invokeCommand("stream_kelvara_ai_message", { input });
      if (!finished) {
        recordDiagnosticEvent({ area: "server", title: "Kelvara AI: risposta interrotta", detail: "Lo stream è finito senza esito." });
        finish((callbacks) => callbacks.onError(AI_STREAM_INCOMPLETE));
      }
    } catch (error) {
      const text = errorText(error);
      recordDiagnosticEvent({ area: "server", title: "Kelvara AI: errore risposta", detail: text });
      if (!finished) finish((callbacks) => callbacks.onError(text.includes("HTTP_402") ? INSUFFICIENT_CREDITS : text));
    }
  } catch (error) {
    if (!finished) finish((callbacks) => callbacks.onError(errorText(error)));
  } finally {
    await Promise.all(unlisten.map((stop) => stop().catch(() => {})));
    endTurn();
  }
}

/**
 * Stores the user's message (the conversation row and title on its first message), then
 * streams the answer. Resolves to the function that stops the callbacks; the answer is
 * still stored when it completes. Refuses, storing nothing, unless the age band is adult.
 */
export async function sendAiMessage(request: AiSendRequest, callbacks: AiStreamCallbacks): Promise<() => void> {
  assertAdultFeatureAllowed();
  const earlier = await loadAiMessages(request.sessionId);
  await ensureAiSession(request.sessionId, nowIso(), request.scope ?? "board");
  await appendAiMessage(request.sessionId, "user", request.message);
  if (earlier.length === 0) void setAiSessionTitleOnce(request.sessionId, request.message).catch(() => {});
  const history = earlier.map(({ role, content }) => ({ role, content }));
  const caller: { current: AiStreamCallbacks | null } = { current: callbacks };
  void runStream(request.sessionId, commandInput(request, history), caller);
  return () => {
    caller.current = null;
  };
}
