import { describe, expect, it } from "vitest";
import { redactSecrets } from "./diagnosticsRedaction";

const JWT = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ1LTEiLCJleHAiOjE3OTAwMDAwMDB9.c2lnbmF0dXJlLWJ5dGVz";

describe("redactSecrets", () => {
  it.each([
    ["a bearer token", "header Authorization: Bearer abc.def-123", "header Authorization: [redacted]"],
    ["basic credentials", "authorization=Basic dXNlcjpwYXNz, retry", "authorization=[redacted], retry"],
    ["an Authorization pair in JSON", '{"Authorization":"Bearer s3cr3t"}', '{"Authorization":"[redacted]"}'],
    ["a header pair array", '[["Authorization","Bearer s3cr3t"]]', '[["Authorization","Bearer [redacted]"]]'],
    ["a bare JWT", `token rejected: ${JWT} (expired)`, "token rejected: [redacted] (expired)"],
    [
      "token, password and key fields of a body",
      '{"refreshToken":"r-123","password":"hunter2","wrappedKey":"AAEC","keyId":"k-1","email":"a@b.it"}',
      '{"refreshToken":"[redacted]","password":"[redacted]","wrappedKey":"[redacted]","keyId":"k-1","email":"a@b.it"}',
    ],
    ["escaped quotes inside a value", '{"password":"a\\"b","x":1}', '{"password":"[redacted]","x":1}'],
    ["query pairs", "GET /oauth?oauth_token=abc&oauth_verifier=xyz&page=2", "GET /oauth?oauth_token=[redacted]&oauth_verifier=[redacted]&page=2"],
    ["plain name: value text", "api_key: k-999 rejected", "api_key: [redacted] rejected"],
  ])("hides %s", (_case, text, expected) => {
    expect(redactSecrets(text)).toBe(expected);
  });

  it.each([
    ["a server error", "Errore server: GET /me", "HTTP 500"],
    ["an error code", '{"error":"SYNC_KEY_MISMATCH","code":"DEVICE_UNTRUSTED"}', ""],
    ["a non-JSON body cut", "Non-JSON response (502) from /me: <html>Bad gateway</html>", ""],
  ])("leaves %s alone", (_case, text) => {
    expect(redactSecrets(text)).toBe(text);
  });
});
