// The assistant's endpoints over HTTP on loopback: credits, the streamed answer, the gates.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { startService, type RunningService } from "../server";
import { serviceClient, type ServiceClient } from "../testClient";
import { AI_INITIAL_CREDITS } from "./assistant";

const PASSWORD = "Segreta#2026";

let service: RunningService;
let client: ServiceClient;

beforeAll(async () => {
  service = await startService();
  client = serviceClient(service.origin);
});
afterAll(() => service.close());
beforeEach(() => client.hook("POST", "/reset"));

async function register(band: "adult" | "16to17" = "adult"): Promise<string> {
  const answer = await client.call<{ accessToken: string }>("POST", "/auth/register", {
    email: "ada@example.test",
    password: PASSWORD,
    ageDeclaration: { band, source: "self_declared" },
    deviceId: "device-a",
    deviceName: "Kelvara • Linux",
    platform: "MAC",
  });
  return answer.body.accessToken;
}

/** Posts a message and reads the whole streamed answer: status, content type and the pieces as they came. */
async function ask(token: string, body: Record<string, unknown> = { message: "Ciao" }) {
  const answer = await fetch(`${service.origin}/api/v1/ai/message`, {
    method: "POST",
    headers: { "Content-Type": "application/json", Accept: "text/event-stream", Authorization: `Bearer ${token}` },
    body: JSON.stringify(body),
  });
  const pieces: string[] = [];
  const decoder = new TextDecoder();
  for await (const chunk of answer.body as unknown as AsyncIterable<Uint8Array>) pieces.push(decoder.decode(chunk, { stream: true }));
  return { status: answer.status, type: answer.headers.get("content-type"), text: pieces.join(""), pieces };
}

const events = (text: string) =>
  text
    .split("\n\n")
    .filter(Boolean)
    .map((block) => JSON.parse(block.slice("data: ".length)) as Record<string, unknown>);

describe("assistant credits and answers", () => {
  it("streams token events and a done event, and each answer costs credits", async () => {
    const token = await register();
    expect((await client.call("GET", "/ai/credits", undefined, token)).body).toEqual({ creditsRemaining: AI_INITIAL_CREDITS });
    await client.hook("POST", "/ai/scripts", { scripts: [{ tokens: ["Ciao ", "Ada"] }, { tokens: Array.from({ length: 4000 }, () => "x") }] });

    const first = await ask(token, { message: "Come va?", locale: "it" });
    expect(first.type).toMatch(/^text\/event-stream/);
    expect(events(first.text)).toEqual([
      { type: "token", content: "Ciao " },
      { type: "token", content: "Ada" },
      { type: "done", creditsRemaining: AI_INITIAL_CREDITS - 1, tokensUsed: 2 + 2 },
    ]);
    const second = events((await ask(token)).text).at(-1);
    expect(second).toEqual({ type: "done", creditsRemaining: AI_INITIAL_CREDITS - 4, tokensUsed: 4001 });
    expect((await client.call("GET", "/ai/credits", undefined, token)).body).toEqual({ creditsRemaining: AI_INITIAL_CREDITS - 4 });

    const { requests } = await client.hook<{ requests: Array<Record<string, unknown>> }>("GET", "/ai/requests");
    expect(requests[0]).toMatchObject({ message: "Come va?", locale: "it", accept: "text/event-stream" });
  });

  it("sends scripted raw chunks exactly, cut where the script says", async () => {
    const token = await register();
    const raw = 'data: {"type":"token","content":"è"}\n\ndata: {"type":"done","creditsRemaining":12.5,"tokensUsed":"7"}\n\n';
    await client.hook("POST", "/ai/scripts", { scripts: [{ chunks: [raw], chunkBytes: 7, delayMs: 5 }, { tokens: ["a"], end: "error" }, { tokens: ["b"], end: "none" }] });
    const cutAnswer = await ask(token);
    expect(cutAnswer.text).toBe(raw);
    expect(cutAnswer.pieces.length).toBeGreaterThan(2);
    expect(events((await ask(token)).text)).toEqual([{ type: "token", content: "a" }, { type: "error" }]);
    expect(events((await ask(token)).text)).toEqual([{ type: "token", content: "b" }]);
  });

  it("refuses with a scripted status, with 402 when the credits are gone, and under 18", async () => {
    const token = await register();
    await client.hook("POST", "/ai/scripts", { scripts: [{ status: 500, body: "boom" }] });
    expect(await ask(token)).toMatchObject({ status: 500, text: "boom" });

    await client.hook("POST", "/ai/credits", { email: "ada@example.test", credits: 0 });
    expect(await ask(token)).toMatchObject({ status: 402, text: '{"error":"INSUFFICIENT_CREDITS"}' });

    await client.hook("POST", "/reset");
    const minor = await register("16to17");
    expect(await ask(minor)).toMatchObject({ status: 403, text: '{"error":"ADULT_FEATURE_REQUIRED"}' });
    expect((await client.call("GET", "/ai/credits", undefined, minor)).status).toBe(403);
    expect((await ask("not-a-token")).status).toBe(401);
  });

  it("takes a message with attachments larger than ordinary requests", async () => {
    const token = await register();
    const dataBase64 = Buffer.alloc(3 * 1024 * 1024, 7).toString("base64");
    const answer = await ask(token, { message: "Guarda", attachments: [{ name: "a.png", mimeType: "image/png", dataBase64 }] });
    expect(answer.status).toBe(200);
    expect(events(answer.text).map((event) => event.content ?? "").join("")).toContain("1");
  });

  it("opened to create a routine, proposes one over the catalogue lines it was sent, names unescaped", async () => {
    const token = await register();
    const lines = ["0|Crunch|rectus_abdominis|||reps_only", "1|Curl 50%25 %7C manubri|biceps||dumbbell|weight_reps", "2|Panca piana|pectoralis_major|triceps|barbell|weight_reps", "3|Squat|quadriceps||barbell|weight_reps"];
    const context = JSON.stringify({ scope: "workout", allowRoutineCreation: true, exerciseCatalog: lines });
    const answer = await ask(token, { message: "Crea una scheda", context, contextType: "workout", locale: "it" });
    const text = events(answer.text).map((event) => event.content ?? "").join("");
    const block = /```workout-routine-proposal\n([\s\S]*?)\n```/.exec(text);
    expect(block).not.toBeNull();
    const proposal = JSON.parse(block![1]) as { name: string; exercises: Array<{ exerciseTitle: string; catalogKey: string; sets: unknown[] }> };
    expect(proposal.name).toBe("Scheda Kelvara");
    expect(proposal.exercises.map((exercise) => [exercise.exerciseTitle, exercise.catalogKey, exercise.sets.length])).toEqual([
      ["Curl 50% | manubri", "1", 3],
      ["Panca piana", "2", 3],
      ["Squat", "3", 3],
    ]);

    const refused = await ask(token, { message: "Crea una scheda", context: JSON.stringify({ scope: "workout", allowRoutineCreation: false, exerciseCatalog: [] }), locale: "it" });
    expect(events(refused.text).map((event) => event.content ?? "").join("")).not.toContain("workout-routine-proposal");
  });
});
