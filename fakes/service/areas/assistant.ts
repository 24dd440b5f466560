// The assistant: credits per account and the streamed answer of "/ai/message" as server-sent
// events. Tests script the next answers (split chunks, error events, odd done events, no
// done at all, an error status); without a script the answer echoes the message, or, opened
// to create a routine, proposes one from the catalogue it was sent.
import type { ServiceCore } from "../core";
import { ServiceError, json, type Reply } from "../http";
import { TEST_HOOK_PREFIX, type Handler, type Router } from "../router";
import type { Account } from "../store";
import { routineAnswer, routineProposal } from "./assistantRoutine";

export const AI_INITIAL_CREDITS = 25;
export const AI_TOKENS_PER_CREDIT = 2000;
/** A message with attachments (up to 12 MiB of files, in Base64) fits. */
export const AI_MESSAGE_MAX_BODY_BYTES = 20 * 1024 * 1024;
const MAX_LOGGED_REQUESTS = 50;

/** One scripted answer of "/ai/message". */
export interface AiScript {
  /** The body, written piece by piece exactly as given. */
  chunks?: string[];
  /** Or token texts, sent as token events and followed by `end`. */
  tokens?: string[];
  /** After the tokens: a done event with the credits left (default), an error event, or nothing. */
  end?: "done" | "error" | "none";
  errorMessage?: string;
  /** Cuts the body into pieces of this many bytes (blocks and characters split anywhere). */
  chunkBytes?: number;
  /** Pause before each piece. */
  delayMs?: number;
  /** Refuses with this status and body text instead of streaming. */
  status?: number;
  body?: string;
}

/** What the service received, kept for the tests to read. */
export interface AiRequestRecord {
  accountId: string;
  message: unknown;
  history: unknown;
  context: unknown;
  contextType: unknown;
  outputFormat: unknown;
  locale: unknown;
  attachments: unknown;
  accept: string | undefined;
}

/** When each piece of an answer left the service (epoch milliseconds, fractional), for timing tests. */
export interface AiStreamRecord {
  sentAt: number[];
}

export interface AiState {
  credits: Record<string, number>;
  scripts: AiScript[];
  requests: AiRequestRecord[];
  streams?: AiStreamRecord[];
}

export const emptyAiState = (): AiState => ({ credits: {}, scripts: [], requests: [], streams: [] });

const aiState = (core: ServiceCore): AiState => core.store.state.ai;

function creditsOf(core: ServiceCore, account: Account): number {
  return aiState(core).credits[account.id] ?? AI_INITIAL_CREDITS;
}

/** Tokens an exchange used: the answer's token events and the message at four characters a token. */
function tokensUsed(message: string, answerTokens: number): number {
  return answerTokens + Math.ceil(message.length / 4);
}

const event = (value: unknown) => `data: ${JSON.stringify(value)}\n\n`;

function defaultTokens(record: AiRequestRecord): string[] {
  const routine = routineProposal(record.context, record.locale);
  if (routine) return routineAnswer(routine, record.locale).split(/(?<=\n)/);
  const text = typeof record.message === "string" ? record.message : "";
  const english = record.locale === "en";
  const files = Array.isArray(record.attachments) ? record.attachments.length : 0;
  const reply = english ? `You wrote: “${text}”.` : `Hai scritto: «${text}».`;
  const attached = files > 0 ? (english ? ` ${files} attachment(s) received.` : ` Allegati ricevuti: ${files}.`) : "";
  return `${reply}${attached}`.split(/(?<= )/);
}

function cut(body: string, bytes: number): Buffer[] {
  const all = Buffer.from(body, "utf8");
  const pieces: Buffer[] = [];
  for (let at = 0; at < all.length; at += bytes) pieces.push(all.subarray(at, at + bytes));
  return pieces;
}

const epochNow = () => performance.timeOrigin + performance.now();

async function* paced(pieces: Array<string | Buffer>, delayMs: number, record: AiStreamRecord): AsyncGenerator<string | Buffer> {
  for (const piece of pieces) {
    if (delayMs > 0) await new Promise((resolve) => setTimeout(resolve, delayMs));
    record.sentAt.push(epochNow());
    yield piece;
  }
}

function streamAnswer(core: ServiceCore, account: Account, record: AiRequestRecord, script: AiScript | undefined): Reply {
  if (script?.status !== undefined) return { status: script.status, text: script.body ?? "" };
  const message = typeof record.message === "string" ? record.message : "";
  let body: string;
  if (script?.chunks) {
    body = script.chunks.join("");
    aiState(core).credits[account.id] = Math.max(0, creditsOf(core, account) - 1);
  } else {
    const tokens = script?.tokens ?? defaultTokens(record);
    const used = tokensUsed(message, tokens.length);
    const left = Math.max(0, creditsOf(core, account) - Math.max(1, Math.ceil(used / AI_TOKENS_PER_CREDIT)));
    aiState(core).credits[account.id] = left;
    body = tokens.map((content) => event({ type: "token", content })).join("");
    const end = script?.end ?? "done";
    if (end === "done") body += event({ type: "done", creditsRemaining: left, tokensUsed: used });
    if (end === "error") body += event(script?.errorMessage === undefined ? { type: "error" } : { type: "error", message: script.errorMessage });
  }
  const pieces = script?.chunks && !script.chunkBytes ? script.chunks : cut(body, script?.chunkBytes ?? 4096);
  const sent: AiStreamRecord = { sentAt: [] };
  const state = aiState(core);
  state.streams = [...(state.streams ?? []), sent].slice(-MAX_LOGGED_REQUESTS);
  return { status: 200, contentType: "text/event-stream; charset=utf-8", stream: paced(pieces, script?.delayMs ?? 0, sent) };
}

export function registerAssistantRoutes(router: Router): void {
  router.api("GET", "/ai/credits", ({ core, auth }) => json({ creditsRemaining: creditsOf(core, auth!.account) }), "required");

  router.api(
    "POST",
    "/ai/message",
    ({ core, req, auth }) => {
      const { account } = auth!;
      const { message, history, context, contextType, outputFormat, locale, attachments } = req.body;
      if (typeof message !== "string") throw new ServiceError(400, "INVALID_REQUEST", { field: "message" });
      if (creditsOf(core, account) <= 0) throw new ServiceError(402, "INSUFFICIENT_CREDITS");
      const state = aiState(core);
      const accept = req.headers.accept;
      const record: AiRequestRecord = { accountId: account.id, message, history, context, contextType, outputFormat, locale, attachments, accept };
      state.requests = [...state.requests, record].slice(-MAX_LOGGED_REQUESTS);
      return streamAnswer(core, account, record, state.scripts.shift());
    },
    "required",
    { maxBodyBytes: AI_MESSAGE_MAX_BODY_BYTES },
  );

  registerAssistantTestHooks(router);
}

/** Test hooks: queue answers, set an account's credits, read what the service received. */
function registerAssistantTestHooks(router: Router): void {
  const hook = (method: string, path: string, handler: Handler) => router.add("hook", method, `${TEST_HOOK_PREFIX}${path}`, handler);
  // {scripts: AiScript[]} appended to the queue; each answers one message.
  hook("POST", "/ai/scripts", ({ core, req }) => {
    const scripts = req.body.scripts;
    if (!Array.isArray(scripts)) throw new ServiceError(400, "INVALID_REQUEST");
    const state = aiState(core);
    state.scripts.push(...(scripts as AiScript[]));
    return json({ queued: state.scripts.length });
  });
  // {email, credits}
  hook("POST", "/ai/credits", ({ core, req }) => {
    const account = core.store.accountByEmail(typeof req.body.email === "string" ? req.body.email : "");
    if (!account || typeof req.body.credits !== "number") throw new ServiceError(400, "INVALID_REQUEST");
    aiState(core).credits[account.id] = req.body.credits;
    return json({ creditsRemaining: req.body.credits });
  });
  hook("GET", "/ai/requests", ({ core }) => json({ requests: aiState(core).requests }));
  // When the pieces of the latest answers left the service, oldest answer first.
  hook("GET", "/ai/streams", ({ core }) => json({ streams: aiState(core).streams ?? [] }));
}
