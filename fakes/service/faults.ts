// Faults the tests force on matching requests: an error answer, a delay, or a dropped connection.
import { newId } from "./store";

export interface Fault {
  id: string;
  /** Matches a request whose full path starts with this (e.g. "/api/v1/auth/refresh"). */
  path: string;
  method?: string;
  status?: number;
  error?: string;
  delayMs?: number;
  /** Close the connection without an answer. */
  drop?: boolean;
  /** Answer with this JSON (and `status`, 200 by default) instead of handling the request. */
  json?: unknown;
  /** How many requests it still applies to; absent: until cleared. */
  times?: number;
}

export class Faults {
  private list: Fault[] = [];

  add(fault: Omit<Fault, "id">): Fault {
    const added = { ...fault, id: newId() };
    this.list.push(added);
    return added;
  }

  clear(): void {
    this.list = [];
  }

  /** The first fault for this request, counted as used. */
  take(method: string, path: string): Fault | undefined {
    const fault = this.list.find(
      (candidate) => path.startsWith(candidate.path) && (!candidate.method || candidate.method === method),
    );
    if (fault?.times !== undefined) {
      fault.times -= 1;
      if (fault.times <= 0) this.list = this.list.filter((candidate) => candidate !== fault);
    }
    return fault;
  }
}
