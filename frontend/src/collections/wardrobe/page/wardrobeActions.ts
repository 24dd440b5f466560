// The wardrobe page's write handlers (sync module "wardrobe").
import { useMemo } from "react";
import { useShell } from "../../../shell/ShellContext";
import { WARDROBE_MESSAGES } from "../messages";
import { deleteOutfit, deleteWardrobeItem, saveOutfit, saveWardrobeItem } from "../repository";
import { RELOAD_WARDROBE, wardrobeStore } from "../store";
import type { OutfitInput, WardrobeItemInput } from "../types";

export function useWardrobeActions() {
  const shell = useShell();
  return useMemo(() => {
    const reload = () => shell.reload(RELOAD_WARDROBE);
    return {
      /** Saves reject on failure, so the dialog or panel can say so and keep what was typed. */
      saveItem: (item: WardrobeItemInput) =>
        shell.runWrite({ write: () => saveWardrobeItem(item), syncModule: "wardrobe", after: reload, failureMessage: WARDROBE_MESSAGES.saveItem, rethrow: true }),
      deleteItem: (id: string) =>
        shell.runWrite({ write: () => deleteWardrobeItem(id), syncModule: "wardrobe", after: reload, failureMessage: WARDROBE_MESSAGES.deleteItem, rethrow: true }),
      saveOutfit: (outfit: OutfitInput) =>
        shell.runWrite({ write: () => saveOutfit(outfit), syncModule: "wardrobe", after: reload, failureMessage: WARDROBE_MESSAGES.saveOutfit, rethrow: true }),
      deleteOutfit: (id: string) =>
        shell.runWrite({
          write: () => deleteOutfit(id),
          syncModule: "wardrobe",
          after: () => wardrobeStore.update((state) => ({ outfits: state.outfits.filter((outfit) => outfit.id !== id) })),
          failureMessage: WARDROBE_MESSAGES.deleteOutfit,
        }),
    };
  }, [shell]);
}
