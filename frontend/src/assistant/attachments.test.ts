import { describe, expect, it } from "vitest";
import { approximateTokens, attachmentBatchRefusal, attachmentMimeType, messageWithAttachments, shownCredits } from "./attachments";

const MB = 1024 * 1024;
const file = (name: string, megabytes: number) => ({ name, size: megabytes * MB });

describe("attachments", () => {
  it.each([
    ["three waiting and two picked", [file("a.png", 1), file("b.png", 1), file("c.png", 1)], [file("d.png", 1), file("e.png", 1)], "tooMany"],
    ["a 9 MB file", [], [file("big.pdf", 9)], "tooLarge"],
    ["7 MB with 6 MB waiting", [file("a.pdf", 6)], [file("b.pdf", 7)], "totalTooLarge"],
    ["a GIF", [], [file("anim.gif", 1)], "unsupported"],
    ["a file without extension", [], [file("README", 1)], "unsupported"],
    ["the last of a batch over the total", [], [file("a.pdf", 5), file("b.pdf", 5), file("c.pdf", 3)], "totalTooLarge"],
    ["four files of 3 MB", [], [file("a.PNG", 3), file("b.JPEG", 3), file("c.docx", 3), file("d.txt", 3)], null],
  ])("a batch of %s", (_case, waiting, picked, refusal) => {
    expect(attachmentBatchRefusal(waiting, picked)).toBe(refusal);
  });

  it("takes the type from the lower-cased extension", () => {
    expect(attachmentMimeType("Foto.JPG")).toBe("image/jpeg");
    expect(attachmentMimeType("note.json")).toBe("application/json");
    expect(attachmentMimeType("doc.docx")).toBe("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    expect(attachmentMimeType("x.constructor")).toBeNull();
  });

  it("lists the files under the text, or under the request to analyse them", () => {
    expect(messageWithAttachments("", [{ name: "a.png" }, { name: "b.pdf" }], "Analizza gli allegati.")).toBe("Analizza gli allegati.\n\n📎 a.png\n📎 b.pdf");
    expect(messageWithAttachments("Guarda", [{ name: "a.png" }], "x")).toBe("Guarda\n\n📎 a.png");
    expect(messageWithAttachments("Ciao", [], "x")).toBe("Ciao");
  });

  it.each([
    [25, "50k"],
    [500, "1.0M"],
    [0, "0k"],
    [499, "998k"],
    [1234, "2.5M"],
  ])("shows %i credits as about %s tokens", (credits, text) => {
    expect(approximateTokens(credits)).toBe(text);
  });

  it.each([
    [25, 25],
    [0, 0],
    [-7, null],
    [12.5, null],
    [Number.NaN, null],
    [Number.POSITIVE_INFINITY, null],
    [2 ** 60, null],
    ["12", null],
    [null, null],
  ])("shows %j credits as %j", (credits, shown) => {
    expect(shownCredits(credits)).toBe(shown);
  });
});
