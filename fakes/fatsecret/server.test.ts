// The stand-in's own signature check, against a known answer computed elsewhere.
import { describe, expect, it } from "vitest";
import { fatSecretDayNumber, oauthEncode, oauthSignature } from "./server";

describe("FatSecret stand-in", () => {
  it("signs as OAuth 1.0a HMAC-SHA1 does", () => {
    const params: [string, string][] = [
      ["oauth_callback", "oob"],
      ["oauth_consumer_key", "ck"],
      ["oauth_nonce", "abcdefghijklmnopqrstuvwxyzABCDEF"],
      ["oauth_signature_method", "HMAC-SHA1"],
      ["oauth_timestamp", "1700000000"],
      ["oauth_version", "1.0"],
    ];
    expect(oauthSignature("POST", "https://auth.example.test/oauth/request_token", params, "cs")).toBe("sGXKlexs12mcfX9PeWDbK/BQxlY=");
    expect(oauthEncode("a b&c=d é\n~")).toBe("a%20b%26c%3Dd%20%C3%A9%0A~");
  });

  it("names days as days since 1970", () => {
    expect(["1970-01-01", "2024-01-01"].map(fatSecretDayNumber)).toEqual(["0", "19723"]);
  });
});
