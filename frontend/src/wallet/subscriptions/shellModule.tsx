import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { RELOAD_SUBSCRIPTION_CATEGORIES, RELOAD_SUBSCRIPTIONS } from "./loaderNames";

export default defineShellModule({
  id: "subscriptions",
  sections: ["subscriptions"],
  headerEntry: "subscriptions",
  View: lazyView(() => import("./page/SubscriptionsPage")),
  loaders: [
    {
      name: RELOAD_SUBSCRIPTION_CATEGORIES,
      order: 6,
      load: () => import("./store").then((store) => store.reloadSubscriptionCategories()),
      failureMessage: "Non sono riuscito a caricare le categorie degli abbonamenti.",
      reloadOnSync: ["subscriptions", "wallet"],
      reloadAfterImport: ["subscriptions"],
    },
    {
      // The renewal pass runs with every load: at start, after pulls, after midnight and on return to the window.
      name: RELOAD_SUBSCRIPTIONS,
      order: 10,
      load: () => import("./store").then((store) => store.reloadSubscriptions()),
      failureMessage: "Non sono riuscito a caricare gli abbonamenti.",
      reloadOnSync: ["subscriptions", "wallet"],
      reloadAfterImport: ["subscriptions"],
      reloadOnDayChange: true,
    },
  ],
  settingsSections: [{ id: "subscriptions", View: lazyView(() => import("./settings/SubscriptionsSettingsSection")) }],
});
