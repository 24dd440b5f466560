// @vitest-environment jsdom
import { describeDraftForm, dialogUnderTest, fieldValue, labelledFields, typeText } from "../../../testing/draftTable";
import { click } from "../../../testing/render";
import { testSubscription } from "../../testing";
import { EMPTY_WALLET_DATA } from "../../types";
import type { SubscriptionInput } from "../repository/subscriptions";
import type { Subscription } from "../types";
import { SubscriptionDialog } from "./SubscriptionDialog";

const SUBSCRIPTION = testSubscription({ id: "s1", renewalDate: "2026-02-01" });
const CATEGORIES = [{ key: "personale", label: "Personale", color: "#888888", position: 0 }];

describeDraftForm({
  name: "the subscription dialog (name and total price)",
  texts: { a: ["Musica in streaming", "Musica in streaming famiglia", "Radio"], b: ["", "", "12"] },
  closing: "asks",
  create: () => {
    const { stored, saves, ...dialog } = dialogUnderTest<Subscription, SubscriptionInput>(SUBSCRIPTION, (subscription, save, close) => (
      <SubscriptionDialog subscription={subscription} categories={CATEGORIES} wallet={EMPTY_WALLET_DATA} today="2026-01-15" onSave={save} onDelete={() => Promise.resolve()} onClose={close} />
    ));
    const root = () => document.querySelector(".wallet-dialog")!;
    const field = (name: "a" | "b") => labelledFields(root(), name === "a" ? "Nome" : "Prezzo totale")[0] ?? null;
    return {
      ...dialog,
      type: (name, text) => typeText(field(name), text),
      shown: (name) => fieldValue(field(name)),
      outside: (name, text) => stored.update((subscription) => (name === "a" ? { ...subscription, name: text } : { ...subscription, totalPrice: Number(text), mySharePrice: Number(text) })),
      save: () => click(root().querySelector("button[type=submit]")),
      finishSaves: () => saves.finish((sent) => stored.land((subscription) => ({ ...subscription, name: sent.name, totalPrice: sent.totalPrice, mySharePrice: sent.mySharePrice }))),
      written: (name) => {
        const last = saves.last();
        return last && (name === "a" ? last.name : String(last.totalPrice));
      },
      close: () => click(root().querySelector(".modal-close")),
    };
  },
});
