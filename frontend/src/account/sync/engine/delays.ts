// The engine's waits: the gap between push batches and the wait after a rate-limit answer.
// Tests and benchmarks shorten them.
export const syncDelays = { batchGapMs: 3_000, rateLimitWaitMs: 60_000 };

export function setSyncDelays(delays: Partial<typeof syncDelays>): void {
  Object.assign(syncDelays, delays);
}

export const sleep = (ms: number) => (ms > 0 ? new Promise<void>((resolve) => setTimeout(resolve, ms)) : Promise.resolve());
