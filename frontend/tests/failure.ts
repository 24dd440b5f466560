// The rejection of a promise that must fail, as the error fields tests look at.
export async function failure(promise: Promise<unknown>): Promise<{ message: string; status?: number; code?: string }> {
  try {
    await promise;
  } catch (error) {
    return error as { message: string; status?: number; code?: string };
  }
  throw new Error("expected a failure");
}
