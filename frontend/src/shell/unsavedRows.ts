import { useEffect, useState } from "react";

/** Whether each row of a list form has unsaved changes, by row id, for the form's close guard. */
export type UnsavedRows = Map<string, () => boolean>;

/** The rows of one form, kept for its lifetime. */
export const useUnsavedRows = (): UnsavedRows => useState<UnsavedRows>(() => new Map())[0];

export const anyRowUnsaved = (rows: UnsavedRows): boolean => [...rows.values()].some((unsaved) => unsaved());

/** Registers a row's check while the row is mounted. */
export function useUnsavedRow(rows: UnsavedRows | undefined, id: string, hasChanges: () => boolean): void {
  useEffect(() => {
    rows?.set(id, hasChanges);
    return () => void rows?.delete(id);
  }, [rows, id, hasChanges]);
}
