// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { installRecordingBridge } from "../../../tests/recording-bridge";
import { click, render, type Rendered } from "../../testing/render";
import { AiMarkdown } from "./AiMarkdown";
import { GrowingBlocks, markdownBlocks } from "./markdownBlocks";

let view: Rendered | null = null;
afterEach(async () => {
  await view?.unmount();
  view = null;
  localStorage.clear();
});

const PIXEL = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";

describe("answers as Markdown", () => {
  it("renders tables and task lists, and opens http links through the opener", async () => {
    const bridge = installRecordingBridge();
    view = await render(<AiMarkdown text={"| a | b |\n|---|---|\n| 1 | 2 |\n\n- [x] fatto\n- [ ] da fare\n\n[Sito](https://example.test/pagina) e [altro][2]\n\n[2]: https://example.test/altro"} />);
    expect(view.container.querySelectorAll("td")).toHaveLength(2);
    expect(view.container.querySelectorAll('input[type="checkbox"]')).toHaveLength(2);
    expect([...view.container.querySelectorAll("a")].map((anchor) => anchor.getAttribute("href"))).toEqual(["https://example.test/pagina", "https://example.test/altro"]);
    const link = view.container.querySelector("a")!;
    await click(link);
    expect(bridge.calls).toEqual([{ cmd: "plugin:opener|open_url", args: { url: "https://example.test/pagina" } }]);
  });

  it("keeps hostile content inert: no raw HTML, no other link schemes, no pictures fetched from the network", async () => {
    const bridge = installRecordingBridge();
    const hostile = [
      "<script>window.__pwned = 1</script>",
      '<img src="https://127.0.0.1:1/x.png" onerror="window.__pwned = 2">',
      "[clic](javascript:window.__pwned=3) e [file](file:///etc/passwd) e <a href=\"javascript:alert(1)\">a</a>",
      "![traccia](https://127.0.0.1:1/leak.png?d=segreto) ![punto](" + PIXEL + ")",
      '<iframe srcdoc="<script>parent.__pwned=4</script>"></iframe>',
      "[ref][1]\n\n[1]: javascript:alert(2)",
    ].join("\n\n");
    view = await render(<AiMarkdown text={hostile} />);
    const html = view.container.innerHTML;
    expect(view.container.querySelector("script, iframe, [onerror]")).toBeNull();
    expect([...view.container.querySelectorAll("[href]")].map((element) => element.getAttribute("href"))).toEqual(["https://127.0.0.1:1/leak.png?d=segreto"]);
    expect([...view.container.querySelectorAll("img")].map((image) => image.getAttribute("src"))).toEqual([PIXEL]);
    expect(html).not.toMatch(/javascript:|file:/);
    expect(view.container.textContent).toContain("🖼 traccia");
    expect((window as { __pwned?: number }).__pwned).toBeUndefined();
    for (const inert of view.container.querySelectorAll(".ai-markdown__inert-link")) await click(inert);
    expect(bridge.calls).toEqual([]);
  });

  it("shows a remote picture only as a link for a person under 16", async () => {
    installRecordingBridge();
    localStorage.setItem("kelvara.age.policy.v1", JSON.stringify({ band: "under16", source: "self_declared", recordedAt: "2026-01-01T00:00:00.000Z", version: 1 }));
    view = await render(<AiMarkdown text={"![foto](https://example.test/a.png) [sito](https://example.test)"} />);
    expect(view.container.querySelector("[href]")).toBeNull();
    expect(view.container.textContent).toBe("🖼 foto sito");
  });
});

describe("answer blocks", () => {
  it("cut at blank lines, never inside fenced code", () => {
    expect(markdownBlocks("Uno\ndue\n\n\nTre\n\n```js\na\n\nb\n```\n\n~~~\n```\n\n~~~\nFine")).toEqual(["Uno\ndue", "Tre", "```js\na\n\nb\n```", "~~~\n```\n\n~~~\nFine"]);
  });

  const answers = [
    "Uno\ndue\n\n\nTre\n\n```js\na\n\nb\n```\n\n~~~\n```\n\n~~~\nFine",
    "# Titolo\n\n- a\n- b\n\n   \n````\n```\n\n````\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n\n",
    "\n\n```\naperto senza fine\n\nancora",
  ];

  it("read while the answer grows give the blocks of the whole text at every length", () => {
    for (const answer of answers)
      for (const step of [1, 2, 3, 7]) {
        const cut = new GrowingBlocks();
        for (let end = 0; end <= answer.length; end = end === answer.length ? end + 1 : Math.min(answer.length, end + step)) {
          const prefix = answer.slice(0, end);
          expect(cut.blocks(prefix), JSON.stringify(prefix)).toEqual(markdownBlocks(prefix));
        }
      }
  });

  it("read again from the start when the text is not a continuation of the last", () => {
    const cut = new GrowingBlocks();
    cut.blocks("```\ncodice\n\n");
    expect(cut.blocks("Testo\n\nAltro")).toEqual(["Testo", "Altro"]);
    expect(cut.blocks("Testo\n\n")).toEqual(["Testo"]);
    expect(cut.blocks("Nuovo")).toEqual(["Nuovo"]);
  });
});

describe("an answer drawn while it streams", () => {
  it("ends drawn exactly as the whole answer drawn at once, also when a later line defines an earlier link", async () => {
    installRecordingBridge();
    const answer = "Vedi [la guida][g] e **questo**\n\n- [ ] uno\n- [x] due\n\n```ts\nconst a = 1;\n\nconst b = 2;\n```\n\n[g]: https://example.test/guida\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\nFine.";
    const whole = await render(<AiMarkdown text={answer} />);
    const expected = whole.container.innerHTML;
    await whole.unmount();
    view = await render(<AiMarkdown text="" />);
    for (let end = 1; end <= answer.length; end += 5) await view.rerender(<AiMarkdown text={answer.slice(0, end)} />);
    await view.rerender(<AiMarkdown text={answer} />);
    expect(view.container.innerHTML).toBe(expected);
    expect(view.container.querySelector("a")?.getAttribute("href")).toBe("https://example.test/guida");
  });
});

describe("answers too large to draw as Markdown", () => {
  it("show the rest of the answer from the block past the budget as one plain text, without reading it", async () => {
    installRecordingBridge();
    const heavy = `Inizio **forte**\n\n${"*a".repeat(150_000)}\n\n**fine**`;
    view = await render(<AiMarkdown text={heavy} />);
    expect(view.container.querySelector("strong")?.textContent).toBe("forte");
    const plain = [...view.container.querySelectorAll(".ai-markdown__plain")].map((element) => element.textContent);
    expect(plain).toEqual([`${"*a".repeat(150_000)}\n\n**fine**`]);
  });
});
