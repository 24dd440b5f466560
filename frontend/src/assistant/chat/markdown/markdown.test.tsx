import type { ReactNode } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import { MAX_DEPTH, readBlocks } from "./blocks";
import { MAX_INLINE_DEPTH, readInline } from "./inline";
import type { References } from "./nodes";
import { countNodes, renderBlocks } from "./render";

const parts = {
  link: (url: string, title: string, children: ReactNode) => (
    <a href={url} title={title || undefined}>
      {children}
    </a>
  ),
  image: (url: string, alt: string) => <img src={url} alt={alt} />,
};
const NONE: References = new Map();
// Without the preload hints that server rendering adds for pictures.
const html = (text: string, references: References = NONE) =>
  renderToStaticMarkup(<>{renderBlocks(readBlocks(text, references), parts)}</>).replace(/<link rel="preload"[^>]*>/g, "");

describe("reading an answer's Markdown", () => {
  it.each([
    ["# Titolo\nUn *paragrafo* con **grassetto**, `codice` e ~~barrato~~.", "<h1>Titolo</h1><p>Un <em>paragrafo</em> con <strong>grassetto</strong>, <code>codice</code> e <del>barrato</del>.</p>"],
    ["Testo\n===\naltro\n---", "<h1>Testo</h1><h2>altro</h2>"],
    ["## Chiuso ##\n###### sei", "<h2>Chiuso</h2><h6>sei</h6>"],
    ["- uno\n- due\n  - annidato\n  - altro\n- tre", "<ul><li><span>uno</span></li><li><span>due</span><ul><li><span>annidato</span></li><li><span>altro</span></li></ul></li><li><span>tre</span></li></ul>"],
    ["1. primo\n2. secondo\n3) terzo", '<ol><li><span>primo</span></li><li><span>secondo</span></li></ol><ol start="3"><li><span>terzo</span></li></ol>'],
    ["Nel\n2021. fu un anno", "<p>Nel\n2021. fu un anno</p>"],
    ["- [x] fatto\n- [ ] da fare", '<ul class="contains-task-list"><li class="task-list-item"><input type="checkbox" disabled="" readOnly="" checked=""/> <span>fatto</span></li><li class="task-list-item"><input type="checkbox" disabled="" readOnly=""/> <span>da fare</span></li></ul>'],
    ["| a | b |\n|---|:-:|\n| 1 | 2 |\n| 3 |", '<table><thead><tr><th>a</th><th style="text-align:center">b</th></tr></thead><tbody><tr><td>1</td><td style="text-align:center">2</td></tr><tr><td>3</td><td style="text-align:center"></td></tr></tbody></table>'],
    ["> citazione\n> continua\npigra", "<blockquote><p>citazione\ncontinua\npigra</p></blockquote>"],
    ["```js\nconst a = 1;\n\n  b\n```\ndopo", '<pre><code class="language-js">const a = 1;\n\n  b</code></pre><p>dopo</p>'],
    ["- voce\n\n  ```\n  codice\n  ```", "<ul><li><span>voce</span><pre><code>codice</code></pre></li></ul>"],
    ["***\n- - -\n___", "<hr/><hr/><hr/>"],
    ["* a\n* b\n+ c", "<ul><li><span>a</span></li><li><span>b</span></li></ul><ul><li><span>c</span></li></ul>"],
    ["riga  \nspezzata\\\nancora", "<p>riga<br/>spezzata<br/>ancora</p>"],
    ["&amp; &copy; &#65; &#x42; &bogus; &#0;", "<p>&amp; © A B &amp;bogus; \ufffd</p>"],
    ["***forte e corsivo*** e *a **b** c* e _x_y_ e foo_bar_baz", "<p><em><strong>forte e corsivo</strong></em> e <em>a <strong>b</strong> c</em> e <em>x_y</em> e foo_bar_baz</p>"],
    // An opener that can also close pairs with a longer closer after a link; no mark is lost.
    ["(*- [x](https://x.test) a***__b__", '<p>(<em>- <a href="https://x.test">x</a> a</em>**<strong>b</strong></p>'],
    ["\\*non corsivo\\* e \\[non link\\]", "<p>*non corsivo* e [non link]</p>"],
    ["`` a ` b `` e ```non chiuso", "<p><code>a ` b</code> e ```non chiuso</p>"],
  ])("%j", (text, expected) => {
    expect(html(text)).toBe(expected);
  });

  it("reads links inline, by reference, in angle brackets and bare, and pictures", () => {
    const references: References = new Map([["due", { url: "https://example.test/2", title: "Due" }]]);
    expect(html("[Sito](https://example.test/p \"T\") e [altro][due], [Due] e [due][]", references)).toBe(
      '<p><a href="https://example.test/p" title="T">Sito</a> e <a href="https://example.test/2" title="Due">altro</a>, <a href="https://example.test/2" title="Due">Due</a> e <a href="https://example.test/2" title="Due">due</a></p>',
    );
    expect(html("<https://a.test/c> e https://www.example.com/x_(y)). Poi www.kelvara.test, mai http://nodot fine")).toBe(
      '<p><a href="https://a.test/c">https://a.test/c</a> e <a href="https://www.example.com/x_(y)">https://www.example.com/x_(y)</a>). Poi <a href="http://www.kelvara.test">www.kelvara.test</a>, mai http://nodot fine</p>',
    );
    expect(html("![alt *x*](https://example.test/a.png) [a [b](https://x.test) c](https://y.test)")).toBe(
      '<p><img src="https://example.test/a.png" alt="alt x"/> [a <a href="https://x.test">b</a> c](<a href="https://y.test">https://y.test</a>)</p>',
    );
    expect(html("[non definito] e [x](<a b> 'titolo') e [y](url (tit))")).toBe(
      '<p>[non definito] e <a href="a b" title="titolo">x</a> e <a href="url" title="tit">y</a></p>',
    );
  });

  it("drops raw HTML, in blocks and inline, and keeps no markup of it", () => {
    expect(html("<script>window.__pwned = 1\n\nstill</script>\nok\n\ntesto")).toBe("<p>ok</p><p>testo</p>");
    expect(html('<div onclick="x">\nnascosto\n\nvisibile')).toBe("<p>visibile</p>");
    expect(html('a <img src=x onerror=alert(1)> b <a href="javascript:x">c</a> <!-- nota --> d')).toBe("<p>a  b c  d</p>");
    expect(html("a < b e c > d")).toBe("<p>a &lt; b e c &gt; d</p>");
  });

  it("bounds nesting: deep lists and quotes read as text, deep emphasis as plain text", () => {
    const nestedList = Array.from({ length: 40 }, (_, depth) => `${"  ".repeat(depth)}- ${depth}`).join("\n");
    expect((html(nestedList).match(/<ul>/g) ?? []).length).toBe(MAX_DEPTH - 1);
    expect(html(nestedList)).toContain("- 39");
    expect((html(">".repeat(1000) + " fondo").match(/<blockquote>/g) ?? []).length).toBe(MAX_DEPTH - 1);
    const deepEmphasis = readInline(`${"*".repeat(2000)}a${"*".repeat(2000)}`, NONE);
    let depth = 0;
    for (let node = deepEmphasis[0]; node && "children" in node; node = node.children[0]) depth += 1;
    expect(depth).toBe(MAX_INLINE_DEPTH - 1);
    expect(renderToStaticMarkup(<>{renderBlocks([{ kind: "paragraph", children: deepEmphasis }], parts)}</>)).toContain(">a<");
  });

  it("counts the elements an answer makes", () => {
    // heading and its text; list; first item's paragraph, emphasis, text; second's paragraph and text
    expect(countNodes(readBlocks("# T\n\n- *a*\n- b", NONE))).toBe(8);
  });
});
