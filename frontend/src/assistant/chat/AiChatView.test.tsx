// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { LanguageProvider } from "../../shell/i18n/LanguageProvider";
import { click, interact, render, type Rendered } from "../../testing/render";
import type { AiSendRequest } from "../aiClient";
import type { AiMessage, AiStreamCallbacks } from "../types";
import { AiChatView, type AiChatViewProps } from "./AiChatView";
import { readBlocks } from "./markdown/blocks";

const sent: Array<{ request: AiSendRequest; callbacks: AiStreamCallbacks; release: ReturnType<typeof vi.fn> }> = [];
let stored: AiMessage[] = [];

vi.mock("../aiClient", () => ({
  INSUFFICIENT_CREDITS: "INSUFFICIENT_CREDITS",
  sendAiMessage: vi.fn(async (request: AiSendRequest, callbacks: AiStreamCallbacks) => {
    const release = vi.fn();
    sent.push({ request, callbacks, release });
    return release;
  }),
}));
vi.mock("../chatStore", () => ({ loadAiMessages: vi.fn(async () => stored) }));
// The real reader, watched for how often an answer's blocks are read.
vi.mock("./markdown/blocks", async (original) => {
  const actual = await original<typeof import("./markdown/blocks")>();
  return { ...actual, readBlocks: vi.fn(actual.readBlocks) };
});

const fence = (kind: string, value: unknown) => `\`\`\`${kind}\n${JSON.stringify(value)}\n\`\`\``;
const TASKS = fence("task-proposal", [{ title: "Comprare il riso", projectId: "p1", columnId: "c1", effort: "Alta", dueDate: "2026-03-12", notes: "Basmati" }]);
const RECIPE = fence("recipe-proposal", { name: "Risotto", baseServings: 2, mealCategory: "dinner", kcalTotal: 900, ingredients: [{ name: "Riso", quantity: 200, unit: "g" }], steps: [{ text: "Cuoci" }] });

let view: Rendered;
let props: AiChatViewProps;

async function open(overrides: Partial<AiChatViewProps> = {}, language: "it" | "en" = "it") {
  props = {
    sessionId: "s1",
    onRefreshAccessToken: vi.fn(async () => "token"),
    credits: 25,
    context: { projects: [{ id: "p1", name: "Lavoro" }], cols: [{ id: "c1", projectId: "p1", name: "Da fare" }] },
    contextType: "recipes",
    scope: "recipes",
    onCreditUpdate: vi.fn(),
    onShowHistory: vi.fn(),
    onClose: vi.fn(),
    onApproveProposal: vi.fn(async () => {}),
    onApproveRecipeProposal: vi.fn(async () => {}),
    ...overrides,
  };
  view = await render(
    <LanguageProvider language={language}>
      <AiChatView {...props} />
    </LanguageProvider>,
  );
}

const text = () => view.container.textContent ?? "";
const button = (label: string) => [...view.container.querySelectorAll("button")].find((element) => element.textContent === label)!;
const type = (value: string) =>
  interact(() => {
    const input = view.container.querySelector("textarea")!;
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
const pressEnter = () => interact(() => void view.container.querySelector("textarea")!.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
// Tokens are drawn at the next frame.
const stream = (action: (callbacks: AiStreamCallbacks) => void) =>
  act(async () => {
    action(sent.at(-1)!.callbacks);
    await new Promise((resolve) => requestAnimationFrame(resolve));
  });

beforeEach(() => {
  localStorage.setItem("kelvara.age.policy.v1", JSON.stringify({ band: "adult", source: "self_declared", recordedAt: "2026-01-01T00:00:00.000Z", version: 1 }));
  sent.length = 0;
  stored = [];
});
afterEach(async () => {
  await view.unmount();
  localStorage.clear();
  vi.useRealTimers();
});

describe("the chat view", () => {
  it("sends a suggested question, shows the answer as it streams, then the text without its blocks and a card for each", async () => {
    await open();
    expect(text()).toContain("Come posso aiutarti?");
    expect(text()).toContain("Chiedi delle tue ricette, ingredienti e macro.");
    expect(text()).toContain("25 crediti rimasti · ~50k token");
    await click(button("Quali ricette sono più proteiche?"));

    expect(sent[0].request).toMatchObject({ sessionId: "s1", accessToken: "token", message: "Quali ricette sono più proteiche?", scope: "recipes", contextType: "recipes", locale: "it", attachments: [] });
    expect(view.container.querySelector(".ai-chat__typing")).not.toBeNull();
    await stream((callbacks) => callbacks.onToken("Ecco **due** idee."));
    expect(view.container.querySelector(".ai-bubble--streaming strong")?.textContent).toBe("due");

    await stream((callbacks) => {
      callbacks.onToken(`\n\n${TASKS}\n\n${RECIPE}`);
      callbacks.onDone(24, 120);
    });
    expect(view.container.querySelector(".ai-bubble--streaming")).toBeNull();
    expect([...view.container.querySelectorAll(".ai-bubble--assistant")].map((bubble) => bubble.textContent)).toEqual(["Ecco due idee."]);
    expect(view.container.querySelector("pre")).toBeNull();
    expect(props.onCreditUpdate).toHaveBeenCalledWith(24);
    const cards = [...view.container.querySelectorAll(".ai-proposal")].map((card) => card.textContent);
    expect(cards[0]).toContain("1 task proposti");
    expect(cards[0]).toContain("Comprare il riso");
    expect(cards[0]).toContain("Workspace: Lavoro · Fase: Da fare · 12 mar 2026");
    expect(cards[1]).toContain("Ricetta proposta");
    expect(cards[1]).toContain("Cena · 2 porzioni");
    expect(cards[1]).toContain("900 kcal");
    expect(cards[1]).toContain("• 200 g Riso");
  });

  it.each([
    ["as streamed", ""],
    ["with its proposal cut out", `\n\n${TASKS}`],
  ])("keeps the streamed answer's reading and elements when it becomes the finished message (%s)", async (_case, tail) => {
    await open();
    await type("Idee?");
    await pressEnter();
    await stream((callbacks) => callbacks.onToken("Ecco **due** idee.\n\nE una *terza*."));
    await stream((callbacks) => callbacks.onToken(tail));
    const streamed = view.container.querySelector(".ai-bubble--streaming .ai-markdown");
    const strong = view.container.querySelector(".ai-bubble--streaming strong");
    vi.mocked(readBlocks).mockClear();

    await stream((callbacks) => callbacks.onDone(24, 1));
    expect(view.container.querySelector(".ai-bubble--streaming")).toBeNull();
    expect([...view.container.querySelectorAll(".ai-bubble--assistant")].map((bubble) => bubble.textContent)).toEqual(["Ecco due idee.E una terza."]);
    expect(view.container.querySelector(".ai-bubble--assistant .ai-markdown")).toBe(streamed);
    expect(view.container.querySelector(".ai-bubble--assistant strong")).toBe(strong);
    expect(readBlocks).not.toHaveBeenCalled();
  });

  it("shows a reopened conversation's stored blocks as code and offers no card", async () => {
    stored = [
      { role: "user", content: "Idee?", createdAt: "2026-03-01T10:00:00.000Z" },
      { role: "assistant", content: `Ecco.\n\n${TASKS}`, createdAt: "2026-03-01T10:00:05.000Z" },
    ];
    await open();
    expect(view.container.querySelector("pre code")?.textContent).toContain('"title":"Comprare il riso"');
    expect(view.container.querySelector(".ai-proposal")).toBeNull();
    expect(text()).not.toContain("Come posso aiutarti?");
  });

  it("leaves a block in the text when no card can be shown for its kind", async () => {
    await open({ onApproveRecipeProposal: undefined, contextType: "board", scope: "board" });
    await type("Ricetta?");
    await pressEnter();
    await stream((callbacks) => {
      callbacks.onToken(RECIPE);
      callbacks.onDone(20, 1);
    });
    expect(view.container.querySelector(".ai-proposal")).toBeNull();
    expect(view.container.querySelector("pre code")?.textContent).toContain('"name":"Risotto"');
  });

  it("creates the proposed tasks: buttons locked while it runs, the success text, then the card goes", async () => {
    let finish: () => void = () => {};
    const onApproveProposal = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    await open({ onApproveProposal });
    await type("Task?");
    await pressEnter();
    await stream((callbacks) => {
      callbacks.onToken(TASKS);
      callbacks.onDone(20, 1);
    });
    await click(button("Crea task"));
    expect(onApproveProposal).toHaveBeenCalledWith([expect.objectContaining({ title: "Comprare il riso" })]);
    expect(button("…").disabled).toBe(true);
    expect(button("Rifiuta").disabled).toBe(true);
    vi.useFakeTimers();
    await act(async () => finish());
    expect(text()).toContain("1 task creati");
    await act(async () => vi.advanceTimersByTime(1500));
    expect(view.container.querySelector(".ai-proposal")).toBeNull();
  });

  it("keeps a card whose action failed, saying why, and lets the user reject it", async () => {
    await open({ onApproveProposal: vi.fn(async () => Promise.reject(new Error("AI task proposal 1 has no title."))) });
    await type("Task?");
    await pressEnter();
    await stream((callbacks) => {
      callbacks.onToken(TASKS);
      callbacks.onDone(20, 1);
    });
    await click(button("Crea task"));
    expect(text()).toContain("Errore durante la creazione. Riprova.");
    expect(text()).toContain("AI task proposal 1 has no title.");
    expect(button("Crea task").disabled).toBe(false);
    await click(button("Rifiuta"));
    expect(view.container.querySelector(".ai-proposal")).toBeNull();
  });

  it.each([
    ["exhausted credits", "INSUFFICIENT_CREDITS", "Crediti esauriti. Acquista un pacchetto per continuare."],
    ["a stream that ended without an outcome", "AI_STREAM_INCOMPLETE", "Errore di connessione. Riprova."],
  ])("ends sending with a message on %s, keeping the user's message", async (_case, code, message) => {
    await open();
    await type("Ciao");
    await pressEnter();
    await stream((callbacks) => {
      callbacks.onToken("mez");
      callbacks.onError(code);
    });
    expect(text()).toContain(message);
    expect(view.container.querySelector(".ai-bubble--streaming, .ai-chat__typing")).toBeNull();
    expect(view.container.querySelector(".ai-bubble--user")?.textContent).toBe("Ciao");
    expect(view.container.querySelector<HTMLTextAreaElement>("textarea")!.readOnly).toBe(false);
  });

  it("puts the text back when no token can be had, sending nothing", async () => {
    await open({ onRefreshAccessToken: vi.fn(async () => null) }, "en");
    await type("  Hello  ");
    await pressEnter();
    expect(sent).toEqual([]);
    expect(text()).toContain("Connection error. Try again.");
    expect(view.container.querySelector("textarea")!.value).toBe("  Hello  ");
    expect(view.container.querySelector(".ai-bubble--user")).toBeNull();
  });

  it("refuses a fifth file, keeping the three waiting, and sends files alone with the request to analyse them", async () => {
    await open();
    const pick = (names: string[]) =>
      interact(() => {
        const input = view.container.querySelector<HTMLInputElement>('input[type="file"]')!;
        Object.defineProperty(input, "files", { configurable: true, value: names.map((name) => new File(["abc"], name)) });
        input.dispatchEvent(new Event("change", { bubbles: true }));
      });
    await pick(["a.png", "b.txt", "c.pdf"]);
    await vi.waitFor(() => expect(view.container.querySelectorAll(".ai-chat__chip")).toHaveLength(3));
    await pick(["d.png", "e.png"]);
    expect(text()).toContain("Puoi allegare al massimo 4 file per messaggio.");
    expect(view.container.querySelectorAll(".ai-chat__chip")).toHaveLength(3);
    expect(view.container.querySelector<HTMLImageElement>(".ai-chat__thumb")!.src).toBe("data:image/png;base64,YWJj");

    await click(view.container.querySelector(".ai-chat__send"));
    expect(sent[0].request.message).toBe("Analizza gli allegati.\n\n📎 a.png\n📎 b.txt\n📎 c.pdf");
    expect(sent[0].request.attachments).toEqual([
      { name: "a.png", mimeType: "image/png", dataBase64: "YWJj" },
      { name: "b.txt", mimeType: "text/plain", dataBase64: "YWJj" },
      { name: "c.pdf", mimeType: "application/pdf", dataBase64: "YWJj" },
    ]);
    expect(view.container.querySelectorAll(".ai-chat__chip")).toHaveLength(0);
  });

  it("stops the callbacks when it goes away, and shows only the age notice under 18", async () => {
    await open();
    await type("Ciao");
    await pressEnter();
    await view.unmount();
    expect(sent[0].release).toHaveBeenCalled();

    localStorage.setItem("kelvara.age.policy.v1", JSON.stringify({ band: "16to17", source: "self_declared", recordedAt: "2026-01-01T00:00:00.000Z", version: 1 }));
    await open();
    expect(text()).toContain("Kelvara AI e la pubblicazione di contenuti sono disponibili dai 18 anni.");
    expect(view.container.querySelector("textarea")).toBeNull();
  });
});
