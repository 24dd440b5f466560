import { useEffect, useRef, useState } from "react";

/** Whether each row of a list form has unsaved changes, by row id, for the form's close guard. */
export type UnsavedRows = Map<string, () => boolean>;

/** The rows of one form, kept for its lifetime. */
export const useUnsavedRows = (): UnsavedRows => useState<UnsavedRows>(() => new Map())[0];

export const anyRowUnsaved = (rows: UnsavedRows): boolean => [...rows.values()].some((unsaved) => unsaved());

/** Registers a row's check (its latest) while the row is mounted. */
export function useUnsavedRow(rows: UnsavedRows | undefined, id: string, hasChanges: () => boolean): void {
  const check = useRef(hasChanges);
  check.current = hasChanges;
  useEffect(() => {
    rows?.set(id, () => check.current());
    return () => void rows?.delete(id);
  }, [rows, id]);
}
