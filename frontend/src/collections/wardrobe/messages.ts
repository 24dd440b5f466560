// The shell's messages for failed wardrobe work.
export const WARDROBE_MESSAGES = {
  load: "Non sono riuscito a caricare l'armadio.",
  saveItem: "Non sono riuscito a salvare il capo.",
  deleteItem: "Non sono riuscito a eliminare il capo.",
  saveOutfit: "Non sono riuscito a salvare l'outfit.",
  deleteOutfit: "Non sono riuscito a eliminare l'outfit.",
} as const;

/** The loader's name; the shell's first script holds it without the store. */
export const RELOAD_WARDROBE = "reloadWardrobe";
