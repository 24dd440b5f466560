import { hostBridge } from "./bridge";
import { invokeCommand, registerCallback, unregisterCallback } from "./invoke";

export interface HostEvent<T> {
  event: string;
  id: number;
  payload: T;
}

export type Unlisten = () => Promise<void>;

// Subscribes to a host event; resolves to the function that ends the subscription.
export async function listenEvent<T>(event: string, handler: (event: HostEvent<T>) => void): Promise<Unlisten> {
  const handlerId = registerCallback((value) => handler(value as HostEvent<T>));
  let eventId: number;
  try {
    eventId = await invokeCommand<number>("plugin:event|listen", { event, target: { kind: "Any" }, handler: handlerId });
  } catch (error) {
    unregisterCallback(handlerId);
    throw error;
  }
  return () => unlistenEvent(event, eventId);
}

export async function unlistenEvent(event: string, eventId: number): Promise<void> {
  hostBridge().unregisterListener(event, eventId);
  await invokeCommand("plugin:event|unlisten", { event, eventId });
}
