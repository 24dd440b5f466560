// The current time as ISO-8601 text in UTC with milliseconds: every created, updated
// and deleted time stamp of the front end's tables.
export function nowIso(): string {
  return new Date().toISOString();
}
