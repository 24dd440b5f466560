// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { sanitizeNotesHtml, sanitizedNotesFragment, stripInlineColors } from "./sanitizeNotesHtml";

describe("sanitizeNotesHtml", () => {
  afterEach(() => document.body.replaceChildren());

  it.each([
    ["an image with an error handler", `<p>a<img src=x onerror="globalThis.__pwned=1">b</p>`, "<p>ab</p>"],
    ["a script", `<p>x</p><script>globalThis.__pwned=1</script>`, "<p>x</p>"],
    ["a javascript: link", `<p><a href="javascript:globalThis.__pwned=1">clic</a></p>`, "<p>clic</p>"],
    ["nested SVG with a script and an animation", `<svg><svg onload="globalThis.__pwned=1"><script>1</script><animate attributeName="href" to="javascript:1"/></svg></svg><p>ok</p>`, "<p>ok</p>"],
    ["HTML hidden in SVG", `<svg><foreignObject><img src=x onerror="globalThis.__pwned=1"></foreignObject></svg>`, ""],
    ["an iframe with srcdoc", `<iframe srcdoc="<script>parent.__pwned=1</script>"></iframe><b>b</b>`, "<b>b</b>"],
    ["object, embed and base", `<object data="x"></object><embed src="y"><base href="http://127.0.0.1/"><i>i</i>`, "<i>i</i>"],
    ["a form action on a button", `<form><button formaction="javascript:1">go</button></form>t`, "t"],
    ["style and link elements", `<style>p{color:red}</style><link rel=stylesheet href=x><meta http-equiv="refresh" content="0"><p>p</p>`, "<p>p</p>"],
    ["event handlers on kept elements", `<p onclick="x()" onmouseover="y()">p</p><div onfocus="z()" tabindex=1>d</div>`, "<p>p</p><div>d</div>"],
    ["inline colours", `<p style="color:red;background:#000"><span style="background-color:yellow">t</span><font color="red">f</font></p>`, "<p><span>t</span>f</p>"],
    ["a textarea hiding markup", `<textarea><img src=x onerror=1></textarea>x`, "x"],
    ["a noscript trick", `<noscript><p title="</noscript><img src=x onerror=globalThis.__pwned=1>"></noscript>`, "<p></p>"],
    ["a comment", `<p>a<!-- <img src=x onerror=1> -->b</p>`, "<p>ab</p>"],
  ])("removes %s", (_case, input, expected) => {
    const output = sanitizeNotesHtml(input);
    expect(output).toBe(expected);
    // The clean output parses back to itself, and the nodes for the live surface match it.
    expect(sanitizeNotesHtml(output)).toBe(output);
    const host = document.createElement("div");
    document.body.appendChild(host);
    host.appendChild(sanitizedNotesFragment(input, document));
    expect(host.innerHTML).toBe(expected);
    expect(host.querySelector("[onerror],[onclick],[style],[href],[src],script,img,svg,iframe")).toBeNull();
  });

  it.each([
    ["headings and paragraphs", "<h1>T</h1><h2>t</h2><h3>s</h3><h4>x</h4><p>p</p>"],
    ["emphasis", "<p><b>b</b><strong>s</strong><i>i</i><em>e</em><u>u</u><s>s</s></p>"],
    ["lists and quotes", "<ul><li>a</li><li>b<ol><li>c</li></ol></li></ul><blockquote>q</blockquote>"],
    ["line breaks and divisions", "<div>a<br>b</div>"],
    ["escaped text", "<p>1 &lt; 2 &amp;&amp; &lt;script&gt;</p>"],
    ["nothing", ""],
  ])("keeps %s", (_case, html) => {
    expect(sanitizeNotesHtml(html)).toBe(html);
  });

  it("keeps the text of unknown wrappers and renames old strike elements", () => {
    expect(sanitizeNotesHtml(`<table><tr><td>cell</td></tr></table><strike>old</strike><h6>small</h6>`)).toBe("cell<s>old</s><h4>small</h4>");
  });
});

describe("stripInlineColors", () => {
  it("removes colours and backgrounds but keeps other styles", () => {
    const root = document.createElement("div");
    root.innerHTML = `<p style="color: red; font-weight: bold">a</p><span style="background-color: blue">b</span><font color="#f00">c</font>`;
    stripInlineColors(root);
    expect(root.innerHTML).toBe(`<p style="font-weight: bold;">a</p><span>b</span><font>c</font>`);
  });
});
