// The subscriptions page's write handlers (sync module "subscriptions").
import { useMemo } from "react";
import { useShell } from "../../../shell/ShellContext";
import { pageStorage } from "../../../data/page-storage";
import { LEGACY_SUBSCRIPTIONS_KEY } from "../legacyImport";
import * as categories from "../repository/categories";
import * as repository from "../repository/subscriptions";
import { RELOAD_SUBSCRIPTION_CATEGORIES, RELOAD_SUBSCRIPTIONS, subscriptionsStore } from "../store";
import type { Subscription } from "../types";

export const SUBSCRIPTION_MESSAGES = {
  save: "Non sono riuscito a salvare l'abbonamento.",
  delete: "Non sono riuscito a eliminare l'abbonamento.",
  toggleTotals: "Non sono riuscito ad aggiornare la visibilita dell'abbonamento nei totali.",
  addCategory: "Non sono riuscito ad aggiungere la categoria abbonamento.",
  categoryColor: "Non sono riuscito ad aggiornare il colore della categoria.",
  lastCategory: "Devi mantenere almeno una categoria abbonamento.",
  deleteCategory: "Non sono riuscito a eliminare la categoria abbonamento.",
  load: "Non sono riuscito a caricare gli abbonamenti.",
  loadCategories: "Non sono riuscito a caricare le categorie degli abbonamenti.",
} as const;

export function useSubscriptionActions() {
  const shell = useShell();
  return useMemo(() => {
    const reloadList = () => shell.reload(RELOAD_SUBSCRIPTIONS);
    const reloadAll = () => Promise.all([shell.reload(RELOAD_SUBSCRIPTION_CATEGORIES), reloadList()]).then(() => undefined);
    const write = <T,>(run: () => Promise<T>, failureMessage: string, after: () => Promise<void> = reloadList, rethrow = true) =>
      shell.runWrite({ write: run, syncModule: "subscriptions", after, failureMessage, rethrow });
    return {
      /** Saves, then reloads through the renewal and booking pass; older stored subscriptions are forgotten. */
      save: (input: repository.SubscriptionInput) =>
        write(
          () => repository.saveSubscription(input),
          SUBSCRIPTION_MESSAGES.save,
          async () => {
            await reloadList();
            pageStorage()?.removeItem(LEGACY_SUBSCRIPTIONS_KEY);
          },
        ),
      delete: (id: string) => write(() => repository.deleteSubscription(id), SUBSCRIPTION_MESSAGES.delete),
      toggleExcluded: (subscription: Subscription) =>
        write(() => repository.saveSubscription({ ...subscription, excludedFromTotals: !subscription.excludedFromTotals }), SUBSCRIPTION_MESSAGES.toggleTotals, reloadList, false),
      addCategory: (label: string, color: string) => write(() => categories.createSubscriptionCategory({ label, color }), SUBSCRIPTION_MESSAGES.addCategory, reloadAll),
      /** Shown at once; the previous colour comes back when the change cannot be stored. */
      setCategoryColor: async (key: string, color: string) => {
        const before = subscriptionsStore.get().categories;
        subscriptionsStore.update({ categories: before.map((category) => (category.key === key ? { ...category, color } : category)) });
        try {
          await write(() => categories.setSubscriptionCategoryColor({ key, color }), SUBSCRIPTION_MESSAGES.categoryColor, () => shell.reload(RELOAD_SUBSCRIPTION_CATEGORIES));
        } catch {
          subscriptionsStore.update({ categories: before });
        }
      },
      deleteCategory: async (key: string) => {
        try {
          await write(() => categories.deleteSubscriptionCategory(key), SUBSCRIPTION_MESSAGES.deleteCategory, reloadAll);
        } catch (error) {
          if (error instanceof Error && error.message === categories.AT_LEAST_ONE_CATEGORY) shell.reportError(SUBSCRIPTION_MESSAGES.lastCategory);
          throw error;
        }
      },
    };
  }, [shell]);
}
