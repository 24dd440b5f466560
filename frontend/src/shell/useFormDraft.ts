import { useCallback, useMemo, useReducer, useRef } from "react";
import {
  discardDraft,
  editDraft,
  freshDraft,
  reconcileDraft,
  settleDraft,
  ticketOf,
  type DraftState,
  type Fields,
  type SameField,
} from "./formDraft";

export interface FormDraft<T extends Fields> {
  /** What the form shows: the stored record with the user's changes over it. */
  values: T;
  /** True while the user has changes that no save has stored. */
  dirty: boolean;
  isTouched: (field: keyof T) => boolean;
  /** The user's change of some fields. */
  set: (patch: Partial<T> | ((values: T) => Partial<T>)) => void;
  /** The values now, for timers and handlers that outlive a render. */
  current: () => T;
  /** Whether the user has unsaved changes now (after an awaited save, say). */
  hasChanges: () => boolean;
  /** Drops the user's changes. */
  discard: () => void;
  /**
   * Runs a save of the values as they are now. When it ends well, the fields it sent are no
   * longer changes, except where the user typed again meanwhile. A failure keeps every change
   * and is passed on; so does an answer of false (the handlers that report a failure that way).
   */
  save: <R>(work: (values: T) => Promise<R>) => Promise<R>;
}

/**
 * One way for every form to hold what the user types over a stored record. `stored` is the
 * record as the form shows it (texts for numbers, ...), rebuilt at each render from the live
 * store: a field the user has not touched follows it (a save's reload, a sync, another view),
 * a touched one is never overwritten. Another `identity` (another record, another date) starts
 * afresh. `same` tells when two values of a field mean the same (`numberTextsAlike`).
 */
export function useFormDraft<T extends Fields>(stored: T, identity: unknown = null, same?: SameField<T>): FormDraft<T> {
  const [, rerender] = useReducer((count: number) => count + 1, 0);
  const state = useRef<{ identity: unknown; draft: DraftState<T> } | null>(null);
  // Reconciled while rendering, so what is shown and what a handler reads agree with the store.
  if (state.current === null || !Object.is(state.current.identity, identity)) state.current = { identity, draft: freshDraft(stored) };
  else state.current.draft = reconcileDraft(state.current.draft, stored, same);
  const sameRef = useRef(same);
  sameRef.current = same;
  const draft = state.current.draft;

  const update = useCallback((change: (draft: DraftState<T>) => DraftState<T>) => {
    const holder = state.current!;
    const next = change(holder.draft);
    if (next === holder.draft) return;
    holder.draft = next;
    rerender();
  }, []);

  const actions = useMemo(
    () => ({
      isTouched: (field: keyof T) => state.current!.draft.touched.has(field),
      set: (patch: Partial<T> | ((values: T) => Partial<T>)) =>
        update((current) => editDraft(current, typeof patch === "function" ? patch(current.values) : patch, sameRef.current)),
      current: () => state.current!.draft.values,
      hasChanges: () => state.current!.draft.touched.size > 0,
      discard: () => update(discardDraft),
      save: async <R,>(work: (values: T) => Promise<R>) => {
        const holder = state.current!;
        const ticket = ticketOf(holder.draft);
        const result = await work(ticket.values);
        // A draft started afresh meanwhile (another record) has nothing of this save.
        if (result !== false && state.current === holder) update((current) => settleDraft(current, ticket));
        return result;
      },
    }),
    [update],
  );

  return { ...actions, values: draft.values, dirty: draft.touched.size > 0 };
}
