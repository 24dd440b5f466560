import { registerCallback, unregisterCallback } from "./invoke";

const CHANNEL_PREFIX = "__CHANNEL__:";

type ChannelPacket<T> = { index: number; message: T } | { index: number; end: true };

// A stream of messages from one host command, delivered in index order even when
// the packets arrive out of order. Passed to the host as "__CHANNEL__:<id>".
export class IpcChannel<T = unknown> {
  readonly id: number;
  onmessage: (message: T) => void;
  #nextIndex = 0;
  #early = new Map<number, T>();
  #endIndex: number | undefined;

  constructor(onmessage?: (message: T) => void) {
    this.onmessage = onmessage ?? (() => {});
    this.id = registerCallback((packet) => this.#receive(packet as ChannelPacket<T>));
  }

  #receive(packet: ChannelPacket<T>): void {
    if ("end" in packet) {
      if (packet.index === this.#nextIndex) this.#close();
      else this.#endIndex = packet.index;
      return;
    }
    if (packet.index !== this.#nextIndex) {
      this.#early.set(packet.index, packet.message);
      return;
    }
    this.#deliver(packet.message);
    while (this.#early.has(this.#nextIndex)) {
      const message = this.#early.get(this.#nextIndex) as T;
      this.#early.delete(this.#nextIndex);
      this.#deliver(message);
    }
    if (this.#nextIndex === this.#endIndex) this.#close();
  }

  #deliver(message: T): void {
    this.#nextIndex += 1;
    this.onmessage(message);
  }

  #close(): void {
    unregisterCallback(this.id);
  }

  toJSON(): string {
    return `${CHANNEL_PREFIX}${this.id}`;
  }

  toString(): string {
    return this.toJSON();
  }
}
