// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { WALLET_MOOD_KEY, loadWalletMood } from "./walletMood";

describe("wallet mood", () => {
  afterEach(() => localStorage.clear());

  it.each([
    ["yellow", "yellow"],
    ["blue", "blue"],
    ["Yellow", "purple"],
    ["red", "purple"],
    [null, "purple"],
  ])("stored %s reads %s", (stored, mood) => {
    if (stored !== null) localStorage.setItem(WALLET_MOOD_KEY, stored);
    expect(loadWalletMood()).toBe(mood);
  });
});
