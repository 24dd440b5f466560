import { describe, expect, it } from "vitest";
import { errorText } from "./errorText";

const circular: Record<string, unknown> = {};
circular.self = circular;

describe("errorText", () => {
  it.each<[string, unknown, string]>([
    ["an Error's message", new Error("Disco pieno"), "Disco pieno"],
    ["an Error with a blank message", new Error("  "), "Errore sconosciuto."],
    ["a text", "HTTP_402: credits", "HTTP_402: credits"],
    ["a blank text", "   ", "Errore sconosciuto."],
    ["an object's message", { message: "Sessione scaduta", status: 401 }, "Sessione scaduta"],
    ["an object without a message", { code: "X", status: 500 }, '{"code":"X","status":500}'],
    ["an object with a blank message", { message: " " }, '{"message":" "}'],
    ["an object JSON cannot write", circular, "[object Object]"],
    ["null", null, "Errore sconosciuto."],
    ["undefined", undefined, "Errore sconosciuto."],
    ["a number", 42, "Errore sconosciuto."],
  ])("%s", (_case, error, expected) => {
    expect(errorText(error)).toBe(expected);
  });
});
