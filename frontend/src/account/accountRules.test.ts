// @vitest-environment jsdom
// The account layer's pure rules: token claims, the age gate and policy intake, the profile
// reading and the cancellation test.
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  AGE_POLICY_CHANGED_EVENT,
  AGE_POLICY_KEY,
  ageSafeUrl,
  applyAccountAgePolicy,
  applyAgePolicyFromResponse,
  checkAgeGateForRequest,
  ensureAgePolicy,
  loadAgePolicy,
  saveSelfDeclaredAgeBand,
} from "./agePolicy";
import { emailFromIdToken, isJwtExpired, jwtExpiry } from "./jwt";
import { normalizeAccountProfile } from "./profile";
import { isSignInCancellation } from "./providers";

const b64url = (value: unknown) => btoa(JSON.stringify(value)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");

afterEach(() => localStorage.clear());

describe("token claims", () => {
  it("reads the expiry of payloads whose Base64url holds - and _, with or without padding", () => {
    // "?>?" and "~~~" encode to "Pz4_" and "fn5-": the payload's text carries both characters.
    const payload = b64url({ exp: 1900000000, a: "?>?", b: "~~~" });
    expect(payload).toMatch(/[-_]/);
    expect(jwtExpiry(`h.${payload}.s`)).toBe(1900000000);
    expect(jwtExpiry(`h.${payload}==.s`)).toBe(1900000000);
  });

  it.each([
    ["two parts", `h.${b64url({ exp: 1 })}`],
    ["four parts", `h.${b64url({ exp: 1 })}.s.x`],
    ["a payload that is not JSON", "h.bm90IGpzb24.s"],
    ["a textual exp", `h.${b64url({ exp: "1" })}.s`],
    ["an array payload", `h.${b64url([1])}.s`],
  ])("knows no expiry for %s", (_case, token) => {
    expect(jwtExpiry(token)).toBeNull();
    expect(isJwtExpired(token)).toBe(false);
  });

  it("counts a token as expired from its expiry second on", () => {
    const token = `h.${b64url({ exp: 1000 })}.s`;
    expect([isJwtExpired(token, 999_999), isJwtExpired(token, 1_000_000), isJwtExpired(token, 1_000_999)]).toEqual([false, true, true]);
  });

  it("takes the e-mail of an ID token trimmed and lower-cased", () => {
    expect(emailFromIdToken(`h.${b64url({ email: "  Gina@Example.TEST " })}.s`)).toBe("gina@example.test");
    expect(emailFromIdToken(`h.${b64url({ email: " " })}.s`)).toBeNull();
  });
});

describe("age gate", () => {
  const gate = (method: string, path: string, body?: unknown) => {
    try {
      checkAgeGateForRequest(method, path, body);
      return "pass";
    } catch (error) {
      return (error as { code: string }).code;
    }
  };
  const declared = (band: string, source = "self_declared") => ({ ageDeclaration: { band, source } });

  it.each<[string | null, string, string, unknown, string]>([
    [null, "POST", "/auth/register", {}, "AGE_DECLARATION_REQUIRED"],
    [null, "POST", "auth/register", declared("adult", "guess"), "AGE_DECLARATION_REQUIRED"],
    [null, "POST", "/auth/complete-registration", declared("teen"), "AGE_DECLARATION_REQUIRED"],
    [null, "POST", "/auth/register", declared("under16"), "ACCOUNT_AGE_RESTRICTED"],
    [null, "POST", "/auth/register", declared("16to17", "apple_declared"), "pass"],
    [null, "POST", "/auth/google", { idToken: "x" }, "pass"],
    [null, "POST", "/auth/google", declared("under16"), "ACCOUNT_AGE_RESTRICTED"],
    ["under16", "POST", "/auth/apple", { ageDeclaration: null }, "AGE_DECLARATION_REQUIRED"],
    ["under16", "GET", "/foods/search", undefined, "ACCOUNT_AGE_RESTRICTED"],
    ["under16", "DELETE", "/me/devices/x", undefined, "pass"],
    ["under16", "GET", "/me", undefined, "pass"],
    ["under16", "POST", "/me/verify-email/request", {}, "pass"],
    ["under16", "POST", "/auth/totp/setup", {}, "pass"],
    ["16to17", "POST", "/ai/message", {}, "ADULT_FEATURE_REQUIRED"],
    ["16to17", "POST", "/recipes/publications/1", {}, "ADULT_FEATURE_REQUIRED"],
    ["16to17", "GET", "/recipes/library", undefined, "pass"],
    [null, "POST", "/ai/message", {}, "ADULT_FEATURE_REQUIRED"],
    ["adult", "POST", "ai/message", {}, "pass"],
  ])("band %s: %s %s", (band, method, path, body, expected) => {
    if (band) saveSelfDeclaredAgeBand(band as "adult");
    expect(gate(method, path, body)).toBe(expected);
  });

  it("writes restriction messages in the stored language", () => {
    saveSelfDeclaredAgeBand("under16");
    localStorage.setItem("kelvara.app-language", "en");
    expect(() => checkAgeGateForRequest("GET", "/foods/search", undefined)).toThrow("Online features require age 16 or above. You can continue offline.");
  });

  it("keeps absolute web addresses from an under-16 person only", () => {
    saveSelfDeclaredAgeBand("under16");
    expect(["https://x.test/a.png", "//x.test/a.png", "HTTP://x.test", "/repdb/a.webp", "data:image/png;base64,AA", ""].map(ageSafeUrl)).toEqual([
      undefined,
      undefined,
      undefined,
      "/repdb/a.webp",
      "data:image/png;base64,AA",
      undefined,
    ]);
    saveSelfDeclaredAgeBand("16to17");
    expect(ageSafeUrl("https://x.test/a.png")).toBe("https://x.test/a.png");
  });
});

describe("age policy storage", () => {
  it("stores an adult legacy policy when none is stored, announcing it", () => {
    const announced = vi.fn();
    window.addEventListener(AGE_POLICY_CHANGED_EVENT, announced);
    ensureAgePolicy();
    ensureAgePolicy();
    window.removeEventListener(AGE_POLICY_CHANGED_EVENT, announced);
    expect(loadAgePolicy()).toMatchObject({ band: "adult", source: "legacy_account", version: 1 });
    expect(announced).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["an unknown band", { band: "teen" }, null],
    ["unreadable JSON", "{", null],
    ["a null band", { band: null, source: "x" }, { band: null, source: "x" }],
  ])("reads %s", (_case, stored, expected) => {
    localStorage.setItem(AGE_POLICY_KEY, typeof stored === "string" ? stored : JSON.stringify(stored));
    vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(loadAgePolicy()).toEqual(expected);
  });

  it("takes the service's policy, else the declaration, else an adult legacy account", () => {
    applyAccountAgePolicy({ band: "16to17", source: "service", recordedAt: "t", version: 3 });
    expect(loadAgePolicy()).toEqual({ band: "16to17", source: "service", recordedAt: "t", version: 3 });
    applyAccountAgePolicy(undefined, { band: "adult", source: "self_declared" });
    expect(loadAgePolicy()).toMatchObject({ band: "adult", source: "self_declared" });
    applyAccountAgePolicy(null);
    expect(loadAgePolicy()).toMatchObject({ band: "adult", source: "legacy_account" });
  });

  it("takes policies only from account answers, a null one removing the stored policy", () => {
    applyAgePolicyFromResponse("/foods/search", { agePolicy: { band: "under16" } });
    expect(loadAgePolicy()).toBeNull();
    applyAgePolicyFromResponse("/auth/login", { agePolicy: { band: "under16", source: "s" } });
    expect(loadAgePolicy()?.band).toBe("under16");
    applyAgePolicyFromResponse("/me", { id: "u" });
    expect(loadAgePolicy()?.band).toBe("under16");
    applyAgePolicyFromResponse("me", { agePolicy: null });
    expect(loadAgePolicy()).toBeNull();
  });
});

describe("account profile", () => {
  it("reads snake_case keys and 1 or \"1\" as true, with defaults", () => {
    expect(normalizeAccountProfile({ id: "u", totp_enabled: 1, sync_device_trusted: "1", created_at: "2026-01-01", hasRecovery: "true", syncKeyId: "" })).toEqual({
      id: "u",
      email: "",
      totpEnabled: true,
      syncDeviceTrusted: true,
      createdAt: "2026-01-01",
      syncProtocolVersion: 1,
      syncKeyId: null,
      syncKeyOrigin: null,
      syncSuspendedReason: null,
      deviceSyncKeyId: null,
      hasPassword: false,
      hasPasswordWrap: false,
      hasRecovery: false,
      otherKeyedDeviceCount: 0,
    });
  });
});

describe("isSignInCancellation", () => {
  it.each<[unknown, boolean]>([
    ["GOOGLE_AUTH_CANCELLED", true],
    [{ error: "popup_closed_by_user" }, true],
    [{ code: "USER_CANCELLED" }, true],
    [{ message: "Popup closed by the user" }, true],
    [new Error("GOOGLE_AUTH_TIMEOUT"), false],
    [{ error: "other", code: "CANCEL" }, false],
    [null, false],
  ])("%j: %s", (error, expected) => {
    expect(isSignInCancellation(error)).toBe(expected);
  });
});
