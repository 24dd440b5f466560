// The age policy's part in every server request: the gate before sending, the
// restriction errors for the service's age codes and the intake of policies carried by
// answers. The account layer registers its implementation; until it does, requests pass
// and the restriction errors carry only their code.

export interface ServerAgePolicy {
  checkRequest(method: string, path: string, body: unknown): void;
  restrictionError(adult: boolean): Error;
  applyFromAnswer(path: string, answer: unknown): void;
}

function bareRestrictionError(adult: boolean): Error {
  const code = adult ? "ADULT_FEATURE_REQUIRED" : "ACCOUNT_AGE_RESTRICTED";
  return Object.assign(new Error(code), { status: 403, code });
}

let registered: ServerAgePolicy | null = null;

export function setServerAgePolicy(policy: ServerAgePolicy | null): void {
  registered = policy;
}

export function serverAgePolicy(): ServerAgePolicy {
  return (
    registered ?? {
      checkRequest: () => {},
      restrictionError: bareRestrictionError,
      applyFromAnswer: () => {},
    }
  );
}
