// The key made from the account password through the real host: every device and version must
// derive the same bytes from the same password and account id, and seal the same password wrap.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { toHex } from "../../src/account/sync/keys/bytes";
import { deriveSyncKey } from "../../src/account/sync/keys/deriveSyncKey";
import { unwrapWithPasswordKey, wrapWithPasswordKey } from "../../src/account/sync/keys/keyMaterial";
import { drawNext } from "../../src/testing/fixedRandom";
import { startHarness, type Harness } from "../harness";

let host: Harness;
beforeAll(async () => {
  host = await startHarness();
});
afterAll(() => host.stop());

describe("password key", () => {
  it.each([
    ["correct horse battery staple", "0123456789", "6ae1624b2bf8c841e484cf09d54837fa1df1ea88efaee18a764fabd33da3f5f5"],
    ["pässwörd ✓", "account-id-twenty-ch", "c882995d17f06c1eeb8550cbb1051d7247c2618fcfb27d70622712df8b367b5d"],
  ])("of %j for account %j has its known bytes", async (password, accountId, expected) => {
    expect(toHex(await deriveSyncKey(password, accountId))).toBe(expected);
  });

  it("wraps a data key to the known text with a fixed IV, which opens with the same password only", async () => {
    const dataKey = Uint8Array.from({ length: 32 }, (_, i) => (i * 7 + 1) & 255);
    const passwordKey = await deriveSyncKey("correct horse battery staple", "0123456789");
    drawNext(Uint8Array.from({ length: 12 }, (_, i) => 0xa0 + i));
    const wrap = await wrapWithPasswordKey(passwordKey, dataKey);
    vi.restoreAllMocks();
    expect(wrap).toBe("oKGio6SlpqeoqaqrK+sjZkrA41WLhotxETVDtYL+/CKV0BCC7xdeibUuMZv1auYSzEASFcsiOunUNF5j");
    expect(toHex((await unwrapWithPasswordKey(passwordKey, wrap))!)).toBe(toHex(dataKey));
    expect(await unwrapWithPasswordKey(await deriveSyncKey("correct horse battery stapl", "0123456789"), wrap)).toBeNull();
  });
});
