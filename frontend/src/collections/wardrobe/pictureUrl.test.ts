// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { AGE_POLICY_KEY } from "../../account/agePolicy";
import { safePictureUrl } from "./pictureUrl";

afterEach(() => localStorage.removeItem(AGE_POLICY_KEY));

describe("the picture rule", () => {
  it.each([
    ["https://images.example.com/shirt.webp", "https://images.example.com/shirt.webp"],
    ["  http://example.org/a.png ", "http://example.org/a.png"],
    ["data:image/webp;base64,AAAA", "data:image/webp;base64,AAAA"],
    ["DATA:IMAGE/png;base64,AAAA", "DATA:IMAGE/png;base64,AAAA"],
  ])("shows %j", (stored, shown) => {
    expect(safePictureUrl(stored)).toBe(shown);
  });

  it.each([
    "file:///home/me/.ssh/id_rsa",
    "http://localhost:8080/admin",
    "http://127.0.0.1/secret.png",
    "https://127.9.9.9/x.png",
    "http://2130706433/x.png",
    "http://0x7f.1/x.png",
    "http://[::1]/x.png",
    "http://[::ffff:127.0.0.1]/x.png",
    "http://0.0.0.0/x.png",
    "http://app.localhost/x.png",
    "kelvara://localhost/index.html",
    "javascript:alert(1)",
    "data:text/html,<script>1</script>",
    "not a url",
    "",
  ])("never loads %j", (stored) => {
    expect(safePictureUrl(stored)).toBeUndefined();
  });

  it("holds back web addresses, not embedded pictures, below the age for online features", () => {
    localStorage.setItem(AGE_POLICY_KEY, JSON.stringify({ band: "under16", source: "self_declared", recordedAt: "", version: 1 }));
    expect(safePictureUrl("https://images.example.com/shirt.webp")).toBeUndefined();
    expect(safePictureUrl("data:image/png;base64,AAAA")).toBe("data:image/png;base64,AAAA");
  });
});
