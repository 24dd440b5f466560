// The lowest sync protocol this device accepts from the service. Once it has seen protocol 2,
// or holds a per-device data key, it never falls back to protocol 1, whose data key comes from
// the account password that the service receives at every sign-in.
import { readStoredText, writeStoredText } from "../shell/storage";

export const PROTOCOL_FLOOR_KEY = "kelvara.sync.protocolFloor";
const CURRENT_PROTOCOL = 2;

export function protocolFloor(): number {
  const stored = Number(readStoredText(PROTOCOL_FLOOR_KEY));
  return Number.isInteger(stored) && stored > 0 ? stored : 1;
}

export function raiseProtocolFloor(version = CURRENT_PROTOCOL): void {
  if (version > protocolFloor()) writeStoredText(PROTOCOL_FLOOR_KEY, String(Math.min(version, CURRENT_PROTOCOL)));
}

/** The protocol to follow for what the service reports: never below one this device has seen. */
export function flooredProtocol(reported: number): number {
  raiseProtocolFloor(reported);
  return Math.max(reported, protocolFloor());
}
