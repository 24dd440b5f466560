// Makes the next draw of crypto.getRandomValues give fixed bytes (a seal's IV, a nonce).
import { vi } from "vitest";

export function drawNext(bytes: Uint8Array): void {
  vi.spyOn(crypto, "getRandomValues").mockImplementationOnce(<T extends ArrayBufferView | null>(array: T): T => {
    new Uint8Array(array!.buffer, array!.byteOffset, array!.byteLength).set(bytes);
    return array;
  });
}
