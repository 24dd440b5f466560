// What every area of endpoints shares: the state, the clock, the settings and the faults.
import type { ApprovalMitm } from "./approvalMitm";
import { Clock } from "./clock";
import { Faults } from "./faults";
import type { Store } from "./store";

export interface GoogleSettings {
  /** OAuth client ids whose ID tokens are accepted (the token's audience). */
  clientIds: string[];
  /** The JSON Web Key Set of the keys that sign ID tokens. */
  certsUrl: string;
  issuers: string[];
}

export interface ServiceSettings {
  accessTokenTtlSeconds: number;
  refreshTokenTtlSeconds: number;
  /** Devices one account may link. */
  deviceLimit: number;
  /** Accounts one device may be linked to. */
  deviceAccountLimit: number;
  appleFlowTtlSeconds: number;
  google: GoogleSettings | null;
}

export const DEFAULT_SETTINGS: ServiceSettings = {
  accessTokenTtlSeconds: 900,
  refreshTokenTtlSeconds: 30 * 24 * 3600,
  deviceLimit: 5,
  deviceAccountLimit: 3,
  appleFlowTtlSeconds: 600,
  google: null,
};

/** What the stand-in for Apple's consent page does with the next flow it is shown. */
export interface AppleConsent {
  /** "wait": the person never answers, so the flow stays pending. */
  outcome: "approve" | "deny" | "wait";
  sub: string;
  email: string;
  name: string | null;
}

export const DEFAULT_APPLE_CONSENT: AppleConsent = { outcome: "approve", sub: "apple-user-1", email: "apple.user@example.test", name: "Apple User" };

/** A test hook's stand-in for a service that lies to one side of a device approval. */
export interface ApprovalTamper {
  /** approverPub: what the requester reads; requesterPub and commitment: what approvers read. */
  field: "approverPub" | "requesterPub" | "commitment";
  value: string;
}

export interface ServiceCore {
  approvalTamper: ApprovalTamper | null;
  /** A test hook's stand-in for a service in the middle of every device approval. */
  approvalMitm: ApprovalMitm | null;
  store: Store;
  clock: Clock;
  faults: Faults;
  settings: ServiceSettings;
  appleConsent: AppleConsent;
  /** http://127.0.0.1:<port>, known once listening. */
  origin: string;
}
