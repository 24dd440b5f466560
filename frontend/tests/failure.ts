// The rejection of a promise that must fail, as the error fields tests look at.
export async function failure(promise: Promise<unknown>): Promise<{ message: string; status?: number; code?: string }> {
  try {
    await promise;
  } catch (error) {
    return error as { message: string; status?: number; code?: string };
  }
  throw new Error("expected a failure");
}

// The text of a promise's rejection: the host's commands reject with plain text.
export async function failureText(promise: Promise<unknown>): Promise<string> {
  const error: unknown = await failure(promise);
  return typeof error === "string" ? error : (error as { message: string }).message;
}
