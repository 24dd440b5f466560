// The reading page's write handlers (sync module "reading").
import { useMemo } from "react";
import { useShell } from "../../../shell/ShellContext";
import { READING_MESSAGES } from "../messages";
import { deleteReadingItem, saveReadingItem } from "../repository";
import { readingStore, RELOAD_READING } from "../store";
import type { ReadingItemInput } from "../types";

export function useReadingActions() {
  const shell = useShell();
  return useMemo(
    () => ({
      /** Rejects on failure, so the dialog stays open. */
      save: (item: ReadingItemInput) =>
        shell.runWrite({
          write: () => saveReadingItem(item),
          syncModule: "reading",
          after: () => shell.reload(RELOAD_READING),
          failureMessage: READING_MESSAGES.save,
          rethrow: true,
        }),
      delete: (id: string) =>
        shell.runWrite({
          write: () => deleteReadingItem(id),
          syncModule: "reading",
          after: () => readingStore.update((state) => ({ items: state.items.filter((item) => item.id !== id) })),
          failureMessage: READING_MESSAGES.delete,
          rethrow: true,
        }),
    }),
    [shell],
  );
}
