// What this device holds of a row a remote change names (the store reads it, the conflict rule weighs it).
export interface LocalState {
  row: Record<string, unknown> | null;
  /** The time of this device's deletion record, when the row was deleted here. */
  deletedAt: string | null;
  /** This device changed or deleted the row and the service has not confirmed it yet. */
  pending: boolean;
}
