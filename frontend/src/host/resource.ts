import { invokeCommand } from "./invoke";

// A native object that the host keeps for the page, named by its resource id.
export class ResourceHandle {
  readonly #rid: number;

  constructor(rid: number) {
    this.#rid = rid;
  }

  get rid(): number {
    return this.#rid;
  }

  async close(): Promise<void> {
    await invokeCommand("plugin:resources|close", { rid: this.#rid });
  }
}
