// @vitest-environment jsdom
// The assistant's client against the reference service through the real host: the chat
// store in the base database, credits, the streamed answer in its good and broken shapes,
// the age gate, and streams that never mix.
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { startService, type RunningService } from "../../../fakes/service/server";
import type { AiScript } from "../../../fakes/service/areas/assistant";
import { serviceClient, type ServiceClient } from "../../../fakes/service/testClient";
import { failure } from "../failure";
import { startHarness, type Harness } from "../harness";

type Client = typeof import("../../src/assistant/aiClient");
type Store = typeof import("../../src/assistant/chatStore");
type Credits = typeof import("../../src/assistant/credits");
type Recipes = typeof import("../../src/assistant/recipeHelpers");
type Age = typeof import("../../src/account/agePolicy");

// The test build's AI commands reach the service at this port.
const SERVICE_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 1;

let service: RunningService;
let host: Harness;
let client: ServiceClient;
let ai: Client;
let store: Store;
let credits: Credits;
let recipes: Recipes;
let age: Age;
let token: string;

beforeAll(async () => {
  [service, host] = await Promise.all([startService({ port: SERVICE_PORT }), startHarness()]);
  client = serviceClient(service.origin);
  vi.doMock("../../src/build-settings", () => ({ APP_VERSION: "0.3.7", SERVICE_BASE_URL: service.origin }));
  [ai, store, credits, recipes, age] = await Promise.all([
    import("../../src/assistant/aiClient"),
    import("../../src/assistant/chatStore"),
    import("../../src/assistant/credits"),
    import("../../src/assistant/recipeHelpers"),
    import("../../src/account/agePolicy"),
  ]);
  age.installAgePolicy();
});
afterAll(async () => {
  await Promise.all([host.stop(), service.close()]);
  vi.doUnmock("../../src/build-settings");
});

async function register(band: "adult" | "16to17" = "adult"): Promise<string> {
  const answer = await client.call<{ accessToken: string }>("POST", "/auth/register", {
    email: "ada@example.test",
    password: "Segreta#2026",
    ageDeclaration: { band, source: "self_declared" },
    deviceId: "device-a",
    deviceName: "Kelvara • Linux",
    platform: "MAC",
  });
  return answer.body.accessToken;
}

beforeEach(async () => {
  await client.hook("POST", "/reset");
  age.saveSelfDeclaredAgeBand("adult");
  token = await register();
  const database = await store.loadAiDatabase();
  await database.execute("DELETE FROM ai_sessions");
});

const script = (...scripts: AiScript[]) => client.hook("POST", "/ai/scripts", { scripts });
const received = async () => (await client.hook<{ requests: Array<Record<string, unknown>> }>("GET", "/ai/requests")).requests;
const tokenEvents = (...tokens: string[]) => tokens.map((content) => `data: ${JSON.stringify({ type: "token", content })}\n\n`);

interface Outcome {
  tokens: string[];
  end: Promise<{ done?: [number, number]; error?: string }>;
  release: () => void;
}

/** Sends a message and records what reaches the callbacks until the first outcome. */
async function send(message: string, options: Partial<Parameters<Client["sendAiMessage"]>[0]> = {}): Promise<Outcome> {
  const tokens: string[] = [];
  let settle: (value: { done?: [number, number]; error?: string }) => void = () => {};
  const end = new Promise<{ done?: [number, number]; error?: string }>((resolve) => (settle = resolve));
  const release = await ai.sendAiMessage(
    { sessionId: options.sessionId ?? crypto.randomUUID(), accessToken: token, message, ...options },
    {
      onToken: (text) => tokens.push(text),
      onDone: (left, used) => settle({ done: [left, used] }),
      onError: (text) => settle({ error: text }),
    },
  );
  return { tokens, end, release };
}

const listenerCalls = (kind: "listen" | "unlisten") =>
  host.calls.filter((call) => call.cmd === `plugin:event|${kind}` && String(call.args.event).startsWith("kelvara-ai-")).length;

describe("a conversation", () => {
  it("stores the messages with the session, its scope and a title set once, and sends the history", async () => {
    const sessionId = crypto.randomUUID();
    const first = `   ${"Quali task ho? ".repeat(7)}   `;
    await script({ tokens: ["Hai ", "tre ", "task."] }, { tokens: ["Certo."] });

    // A database slow to store the answer: the caller still hears of the end only once it is stored,
    // so a message sent at once carries the answer in its history.
    const { SqlDatabase } = await import("../../src/host");
    const execute = Object.getOwnPropertyDescriptor(SqlDatabase.prototype, "execute")!.value as InstanceType<typeof SqlDatabase>["execute"];
    const slow = vi.spyOn(SqlDatabase.prototype, "execute").mockImplementation(async function (this: InstanceType<typeof SqlDatabase>, query, values) {
      if (query.startsWith("INSERT INTO ai_messages") && values?.[2] === "assistant") await new Promise((resolve) => setTimeout(resolve, 300));
      return execute.call(this, query, values);
    });
    const one = await send(first, { sessionId, scope: "board", context: { summary: { total: 3 } }, locale: "it" });
    expect(await one.end).toEqual({ done: [24, 3 + Math.ceil(first.length / 4)] });
    // Tokens that arrive close together reach the page as one event, in order.
    expect(one.tokens.join("")).toBe("Hai tre task.");
    const two = await send("E domani?", { sessionId, scope: "board", contextType: "board" });
    expect((await two.end).done).toBeDefined();
    slow.mockRestore();

    await vi.waitFor(async () => expect(await store.loadAiMessages(sessionId)).toHaveLength(4));
    expect((await store.loadAiMessages(sessionId)).map(({ role, content }) => [role, content])).toEqual([
      ["user", first],
      ["assistant", "Hai tre task."],
      ["user", "E domani?"],
      ["assistant", "Certo."],
    ]);
    const [summary] = await store.loadAiSessions("board");
    expect(summary).toMatchObject({ id: sessionId, title: first.trim().slice(0, 60), messageCount: 4, scope: "board" });
    expect(await store.loadAiSessions("recipes")).toEqual([]);

    const [firstRequest, secondRequest] = await received();
    expect(firstRequest).toMatchObject({ message: first, history: [], context: '{"summary":{"total":3}}', contextType: "board", locale: "it" });
    expect(firstRequest).not.toHaveProperty("outputFormat");
    expect(secondRequest).toMatchObject({
      history: [
        { role: "user", content: first },
        { role: "assistant", content: "Hai tre task." },
      ],
      context: null,
    });

    await store.deleteAiSession(sessionId);
    expect(await store.loadAiMessages(sessionId)).toEqual([]);
    expect(await store.loadAiSessions()).toEqual([]);
  });

  it("sends attachments and keeps a title whole when the cut would split a character", async () => {
    const sessionId = crypto.randomUUID();
    const message = `${"a".repeat(59)}😀 e il resto`;
    const one = await send(message, { sessionId, attachments: [{ name: "foto.png", mimeType: "image/png", dataBase64: "iVBORw0KGgo=" }] });
    expect((await one.end).done).toBeDefined();
    expect((await received())[0].attachments).toEqual([{ name: "foto.png", mimeType: "image/png", dataBase64: "iVBORw0KGgo=" }]);
    await vi.waitFor(async () => expect((await store.loadAiSessions())[0]?.title).toBe("a".repeat(59)));
  });

  it("reports the credits before and after, asking once for queries made together", async () => {
    const before = host.calls.length;
    const [a, b] = await Promise.all([credits.fetchAiCredits(token), credits.fetchAiCredits("another token")]);
    expect([a, b]).toEqual([25, 25]);
    expect(host.calls.slice(before).filter((call) => call.cmd === "post_sync_request")).toHaveLength(1);

    await script({ tokens: Array.from({ length: 4100 }, () => "x") });
    expect((await (await send("Ciao")).end).done?.[0]).toBe(22);
    expect(await credits.fetchAiCredits(token)).toBe(22);
  });
});

describe("refusals", () => {
  it("turns an exhausted account's 402 into INSUFFICIENT_CREDITS and keeps the user's message", async () => {
    await client.hook("POST", "/ai/credits", { email: "ada@example.test", credits: 0 });
    const sessionId = crypto.randomUUID();
    expect(await (await send("Ciao", { sessionId })).end).toEqual({ error: "INSUFFICIENT_CREDITS" });
    expect((await store.loadAiMessages(sessionId)).map((message) => message.role)).toEqual(["user"]);
  });

  it("refuses an age band under 18 before storing or sending anything", async () => {
    age.saveSelfDeclaredAgeBand("16to17");
    const sessionId = crypto.randomUUID();
    const sent = host.calls.length;
    const error = await failure(ai.sendAiMessage({ sessionId, accessToken: token, message: "Ciao" }, { onToken() {}, onDone() {}, onError() {} }));
    expect({ status: error.status, code: error.code }).toEqual({ status: 403, code: "ADULT_FEATURE_REQUIRED" });
    expect((await failure(credits.fetchAiCredits(token))).code).toBe("ADULT_FEATURE_REQUIRED");
    expect(host.calls.slice(sent).filter((call) => call.cmd !== "plugin:sql|load" && call.cmd !== "plugin:sql|select")).toEqual([]);
    expect(await store.loadAiSessions()).toEqual([]);
  });

  it("passes the service's own refusal of a minor on as the command's text", async () => {
    await client.hook("POST", "/reset");
    token = await register("16to17");
    const outcome = await (await send("Ciao")).end;
    expect(outcome.error).toBe('HTTP_403: {"error":"ADULT_FEATURE_REQUIRED"}');
  });
});

describe("broken streams end cleanly", () => {
  it.each<[string, AiScript, { done?: [number, number]; error?: string }, string[]]>([
    [
      "blocks and a two-byte character split across chunks",
      { chunks: [...tokenEvents("Perché ", "sì"), 'data: {"type":"done","creditsRemaining":7,"tokensUsed":3}\n\n'], chunkBytes: 3 },
      { done: [7, 3] },
      ["Perché ", "sì"],
    ],
    [
      "a done event with numbers that are not whole",
      { chunks: [...tokenEvents("ok"), 'data: {"type":"done","creditsRemaining":12.5,"tokensUsed":"7"}\n\n'] },
      { done: [0, 0] },
      ["ok"],
    ],
    ["an error event without a message", { tokens: ["mezza "], end: "error" }, { error: "Unknown error" }, ["mezza "]],
    ["an error event with a message", { tokens: [], end: "error", errorMessage: "Modello occupato" }, { error: "Modello occupato" }, []],
    ["no done or error at all", { tokens: ["a", "b"], end: "none" }, { error: "AI_STREAM_INCOMPLETE" }, ["a", "b"]],
    ["an error status", { status: 500, body: "boom" }, { error: "HTTP_500: boom" }, []],
  ])("%s", async (_case, answer, outcome, tokens) => {
    await script(answer);
    const listens = listenerCalls("listen");
    const unlistens = listenerCalls("unlisten");
    const sessionId = crypto.randomUUID();
    const sent = await send("Ciao", { sessionId });
    expect(await sent.end).toEqual(outcome);
    expect(sent.tokens).toEqual(tokens);
    // Every listener is released once the stream has ended.
    await vi.waitFor(() => expect(listenerCalls("unlisten") - unlistens).toBe(3));
    expect(listenerCalls("listen") - listens).toBe(3);
    const stored = (await store.loadAiMessages(sessionId)).map((message) => message.role);
    expect(stored).toEqual(outcome.done && tokens.length > 0 ? ["user", "assistant"] : ["user"]);
  });

  it("keeps the answer of a conversation whose view stopped listening mid-stream", async () => {
    await script({ tokens: ["uno ", "due ", "tre"], chunkBytes: 30, delayMs: 60 });
    const sessionId = crypto.randomUUID();
    const sent = await send("Conta", { sessionId });
    await vi.waitFor(() => expect(sent.tokens.length).toBeGreaterThan(0));
    sent.release();
    const heard = sent.tokens.length;
    await vi.waitFor(async () => expect((await store.loadAiMessages(sessionId)).at(-1)).toMatchObject({ role: "assistant", content: "uno due tre" }));
    expect(sent.tokens).toHaveLength(heard);
  });
});

describe("two streams at once", () => {
  it("keep their texts apart: a chat and a recipe outline each get their own answer", async () => {
    const outline = JSON.stringify({ description: " Veloce ", ingredients: [{ name: "Riso", quantity: 300, unit: "g" }], steps: [{ text: "Cuoci", timerMinutes: 0 }], kcalTotal: 812.4 });
    await script({ tokens: ["chat-1 ", "chat-2 ", "chat-3"], chunkBytes: 40, delayMs: 40 }, { tokens: ["Ecco: ", outline], chunkBytes: 40, delayMs: 20 });
    const chat = await send("Ciao");
    const draft = recipes.draftRecipeWithAi(token, { name: "Risotto", servings: 2, mealCategory: "dinner" });

    expect(await chat.end).toMatchObject({ done: expect.any(Array) });
    expect(chat.tokens.join("")).toBe("chat-1 chat-2 chat-3");
    expect(await draft).toEqual({
      description: "Veloce",
      ingredients: [{ name: "Riso", quantity: 300, unit: "g", category: "", notes: "" }],
      steps: [{ text: "Cuoci", timerMinutes: null }],
      kcalTotal: 812,
      proteinG: 0,
      carbsG: 0,
      fatsG: 0,
    });
    const [, recipeRequest] = await received();
    expect(recipeRequest).toMatchObject({ contextType: "recipes", outputFormat: "json", context: JSON.stringify({ recipeRequest: { name: "Risotto", servings: 2, mealCategory: "dinner" } }) });
    expect(String(recipeRequest.message)).toContain("Categoria pasto: Cena");
    // The helper's temporary conversation is gone; the chat's stays.
    await vi.waitFor(async () => expect((await store.loadAiSessions()).map((session) => session.scope)).toEqual(["board"]));
  });

  it("rejects a recipe estimate whose answer holds no JSON, leaving no conversation behind", async () => {
    await script({ tokens: ["Non lo so."] });
    await expect(recipes.estimateRecipeMacrosWithAi(token, { name: "", servings: 1, ingredients: [] })).rejects.toThrow("Nessun JSON nella risposta AI");
    await vi.waitFor(async () => expect(await store.loadAiSessions()).toEqual([]));
  });
});
