// The provider half of Google and Apple sign-in: the ID token from the host's loopback
// flow, and Apple's flow driven by the service.
import { GOOGLE_CLIENT_ID, GOOGLE_CLIENT_SECRET } from "../build-settings";
import { invokeCommand, openUrl } from "../host";
import type { AppleCredential } from "./accountApi";
import { checkAgeGateForRequest } from "./agePolicy";
import { serverRequest } from "./serverRequest";

const APPLE_TIMEOUT_MS = 300_000;
const APPLE_POLL_MS = 1_000;

export interface GoogleClient {
  clientId: string;
  clientSecret: string;
}

export async function startGoogleSignIn(client: GoogleClient = { clientId: GOOGLE_CLIENT_ID, clientSecret: GOOGLE_CLIENT_SECRET }): Promise<string> {
  checkAgeGateForRequest("POST", "/auth/google", undefined);
  if (!client.clientId.trim())
    throw Object.assign(new Error("Accesso Google desktop non ancora configurato."), { code: "GOOGLE_CLIENT_NOT_CONFIGURED" });
  const answer = await invokeCommand<{ idToken?: unknown }>("start_google_oauth", {
    input: { clientId: client.clientId, clientSecret: client.clientSecret || null },
  });
  const idToken = typeof answer?.idToken === "string" ? answer.idToken.trim() : "";
  if (!idToken) throw new Error("Google non ha restituito una credenziale valida.");
  return idToken;
}

export interface PollTiming {
  now(): number;
  sleep(ms: number): Promise<void>;
}

const realTiming: PollTiming = { now: () => Date.now(), sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)) };

/** Opens Apple's page for a new flow and polls the service once a second for up to 300 seconds. */
export async function startAppleSignIn(timing: PollTiming = realTiming): Promise<AppleCredential> {
  const started = await serverRequest<{ authorizeUrl?: unknown; flowId?: unknown; pollToken?: unknown }>("POST", "/auth/apple/start", { body: {} });
  const { authorizeUrl, flowId, pollToken } = started ?? {};
  if (typeof authorizeUrl !== "string" || typeof flowId !== "string" || typeof pollToken !== "string")
    throw new Error("Risposta Apple non valida.");
  const begin = timing.now();
  await openUrl(authorizeUrl);
  while (timing.now() - begin < APPLE_TIMEOUT_MS) {
    await timing.sleep(APPLE_POLL_MS);
    const status = await serverRequest<Record<string, unknown>>("POST", "/auth/apple/status", { body: { flowId, pollToken } });
    if (status?.status === "complete") {
      return {
        authorizationCode: typeof status.authorizationCode === "string" ? status.authorizationCode : "",
        nonce: typeof status.nonce === "string" ? status.nonce : "",
        name: typeof status.name === "string" ? status.name : null,
      };
    }
  }
  throw Object.assign(new Error("La richiesta Apple è scaduta. Riprova."), { code: "APPLE_AUTH_TIMEOUT" });
}

const lower = (value: unknown) => (typeof value === "string" ? value.toLowerCase() : "");

/** True for an error that says the person cancelled. */
export function isSignInCancellation(error: unknown): boolean {
  if (typeof error === "string") return error.toLowerCase().includes("cancel");
  if (typeof error !== "object" || error === null) return false;
  const record = error as { error?: unknown; code?: unknown; message?: unknown };
  const code = lower(record.error ?? record.code);
  const message = lower(record.message);
  return code.includes("cancel") || code.includes("popup_closed") || message.includes("cancel") || message.includes("popup closed");
}
