// @vitest-environment jsdom
import { describeDraftForm, dialogUnderTest, fieldValue, typeText } from "../../../testing/draftTable";
import { click } from "../../../testing/render";
import type { WardrobeItem, WardrobeItemInput } from "../types";
import { ItemDialog } from "./ItemDialog";

const ITEM: WardrobeItem = {
  id: "w1",
  name: "Camicia di lino",
  category: "Camicie",
  mainColor: "#ffffff",
  mainColorName: "Bianco",
  ownershipStatus: "owned",
  season: ["Estate"],
  imageDataUrl: null,
  notes: "Lavare a 30 gradi",
  createdAt: "2026-01-01T00:00:00.000Z",
  updatedAt: "2026-01-01T00:00:00.000Z",
};

describeDraftForm({
  name: "the wardrobe item dialog (notes and name)",
  texts: { a: ["Lavare a mano", "Lavare a mano, stirare tiepido", "Solo lavaggio a secco"], b: ["", "", "Camicia bianca"] },
  closing: "asks",
  create: () => {
    const { stored, saves, ...dialog } = dialogUnderTest<WardrobeItem, WardrobeItemInput>(ITEM, (item, save, close) => (
      <ItemDialog item={item} onSave={save} onDelete={() => Promise.resolve()} onClose={close} />
    ));
    const field = (name: "a" | "b") => document.querySelector(name === "a" ? ".wardrobe-dialog textarea" : ".wardrobe-dialog__fields input");
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((item) => (name === "a" ? { ...item, notes: text } : { ...item, name: text })),
      save: () => click(document.querySelector(".wardrobe-dialog button[type=submit]")),
      finishSaves: () => saves.finish((input) => stored.land((item) => ({ ...item, ...input, id: item.id }))),
      written: (name) => (name === "a" ? saves.last()?.notes : saves.last()?.name),
      close: () => click(document.querySelector(".wardrobe-dialog .modal-close")),
    };
  },
});
