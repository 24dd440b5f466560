// The account operations of the service: sign-in in its four forms, registration,
// sign-out, password change and reset, the age band, devices and address verification.
import { accountEvent, accountFailure } from "./accountEvents";
import { applyAccountAgePolicy, type AgeBand, type AgeDeclaration, saveAgePolicy } from "./agePolicy";
import { loadAuthState } from "./authState";
import { DEVICE_PLATFORM, deviceDisplayName, signInDeviceId } from "./device";
import { emailFromIdToken } from "./jwt";
import { KEYCHAIN_KEYS, deleteSyncSecrets, keychainDelete } from "./keychain";
import { serverRequest } from "./serverRequest";
import { clearAccountSession, getValidAccessToken, loadAccountRefreshToken, storeAccountSession } from "./session";

export interface SignInAnswer {
  accessToken: string;
  refreshToken: string;
  userId: string;
  agePolicy?: unknown;
  syncMfaVerified?: boolean;
  email?: string;
  isNewUser?: boolean;
}

export interface AppleCredential {
  authorizationCode: string;
  nonce: string;
  name?: string | null;
}

function readSignInAnswer(answer: unknown): SignInAnswer {
  const record = (answer ?? {}) as Partial<SignInAnswer>;
  if (typeof record.accessToken !== "string" || typeof record.refreshToken !== "string" || typeof record.userId !== "string")
    throw new Error("Risposta di accesso non valida.");
  return record as SignInAnswer;
}

async function deviceBody(): Promise<{ deviceId: string; deviceName: string; platform: string }> {
  return { deviceId: await signInDeviceId(), deviceName: deviceDisplayName(), platform: DEVICE_PLATFORM };
}

interface SignInSpec {
  path: string;
  body: Record<string, unknown>;
  /** The session's e-mail: given for password sign-ins, else taken from the answer. */
  email?: string;
  idToken?: string;
  declaration?: AgeDeclaration | null;
  done: string;
  failed: string;
}

async function signIn(spec: SignInSpec): Promise<SignInAnswer> {
  try {
    const answer = readSignInAnswer(await serverRequest("POST", spec.path, { body: { ...(await deviceBody()), ...spec.body } }));
    let email = spec.email;
    if (email === undefined) {
      const fromAnswer = typeof answer.email === "string" ? answer.email.trim().toLowerCase() : "";
      email = fromAnswer || (spec.idToken ? emailFromIdToken(spec.idToken) : null) || "";
      if (!email) throw new Error("Il provider non ha restituito un indirizzo email verificato.");
    }
    await storeAccountSession(answer.accessToken, answer.refreshToken, answer.userId, email);
    applyAccountAgePolicy(answer.agePolicy, spec.declaration);
    const detail = spec.email === undefined ? `Nuovo utente: ${answer.isNewUser === true ? "sì" : "no"}` : undefined;
    accountEvent("info", spec.done, detail);
    return spec.email === undefined ? { ...answer, email } : answer;
  } catch (error) {
    accountFailure(spec.failed, error);
    throw error;
  }
}

const withDefined = (fields: Record<string, unknown>) =>
  Object.fromEntries(Object.entries(fields).filter(([, value]) => value !== undefined && value !== null));

export function login(email: string, password: string, totpToken?: string): Promise<SignInAnswer> {
  return signIn({
    path: "/auth/login",
    body: withDefined({ email, password, totpToken }),
    email,
    done: "Login account completato",
    failed: "Login account fallito",
  });
}

export function register(email: string, password: string, name: string | undefined, declaration: AgeDeclaration): Promise<SignInAnswer> {
  return signIn({
    path: "/auth/register",
    body: withDefined({ email, password, name, ageDeclaration: declaration }),
    email,
    declaration,
    done: "Registrazione account completata",
    failed: "Registrazione account fallita",
  });
}

export function loginWithGoogle(idToken: string, totpToken?: string, declaration?: AgeDeclaration | null): Promise<SignInAnswer> {
  return signIn({
    path: "/auth/google",
    body: withDefined({ idToken, ageDeclaration: declaration, totpToken }),
    idToken,
    declaration,
    done: "Accesso Google completato",
    failed: "Accesso Google fallito",
  });
}

export function loginWithApple(credential: AppleCredential, totpToken?: string, declaration?: AgeDeclaration | null): Promise<SignInAnswer> {
  return signIn({
    path: "/auth/apple",
    body: withDefined({
      ageDeclaration: declaration,
      authorizationCode: credential.authorizationCode,
      nonce: credential.nonce,
      name: credential.name,
      totpToken,
    }),
    declaration,
    done: "Accesso Apple completato",
    failed: "Accesso Apple fallito",
  });
}

/** Signs out here in every case; the service is told when it can be. */
export async function logout(): Promise<void> {
  const state = loadAuthState();
  if (!state) {
    await keychainDelete(KEYCHAIN_KEYS.accountRefreshToken);
    await deleteSyncSecrets();
    accountEvent("info", "Logout senza sessione");
    return;
  }
  const refreshToken = await loadAccountRefreshToken();
  if (refreshToken) {
    try {
      await serverRequest("POST", "/auth/logout", { body: { refreshToken }, accessToken: state.accessToken });
      accountEvent("info", "Logout server completato");
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      accountEvent("warning", "Logout server non confermato", `Sessione locale cancellata comunque. ${message}`);
    }
  }
  await clearAccountSession();
  await deleteSyncSecrets();
  accountEvent("info", "Token account locali cancellati");
}

export async function forgotPassword(email: string): Promise<void> {
  await serverRequest("POST", "/auth/forgot-password", { body: { email } });
}

export interface PasswordChangeExtras {
  syncKeyUpdate?: unknown;
  compromised?: boolean;
}

export async function changePassword(accessToken: string, oldPassword: string, newPassword: string, extras: PasswordChangeExtras = {}): Promise<void> {
  await serverRequest("POST", "/me/change-password", { body: withDefined({ oldPassword, newPassword, ...extras }), accessToken });
}

export async function updateAccountAgeBand(band: AgeBand): Promise<void> {
  const userId = loadAuthState()?.userId;
  const accessToken = await getValidAccessToken();
  if (!userId || !accessToken) throw new Error("Not logged in");
  const answer = await serverRequest<{ agePolicy?: unknown }>("PATCH", "/me/age-policy", {
    body: { band, source: "self_declared" },
    accessToken,
  });
  if (loadAuthState()?.userId === userId && answer?.agePolicy) saveAgePolicy(answer.agePolicy as never);
}

export interface AccountDevice {
  id: string;
  name: string;
  lastSeenAt?: string;
}

export async function fetchAccountDevices(accessToken: string): Promise<AccountDevice[]> {
  const answer = await serverRequest<{ devices?: unknown }>("GET", "/me/devices", { accessToken });
  const devices = Array.isArray(answer?.devices) ? answer.devices : [];
  return devices.filter(
    (device): device is AccountDevice =>
      typeof device === "object" && device !== null && typeof (device as AccountDevice).id === "string" && typeof (device as AccountDevice).name === "string",
  );
}

/** The device id goes into the path encoded, so no id can name another path. */
export async function removeAccountDevice(accessToken: string, deviceId: string): Promise<void> {
  await serverRequest("DELETE", `/me/devices/${encodeURIComponent(deviceId)}`, { accessToken });
}

export async function requestEmailVerification(accessToken: string, locale: string): Promise<{ alreadyVerified?: unknown } | null> {
  return serverRequest("POST", "/me/verify-email/request", { body: { method: "link", locale }, accessToken });
}
