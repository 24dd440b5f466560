import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { NUTRITION_MESSAGES, RELOAD_NUTRITION_PREFERENCES } from "./loaderNames";

export default defineShellModule({
  id: "nutrition",
  sections: ["nutrition"],
  headerEntry: "nutrition",
  View: lazyView(() => import("./page/NutritionPage")),
  loaders: [
    {
      name: RELOAD_NUTRITION_PREFERENCES,
      order: 14,
      load: () => import("./store").then((store) => store.reloadNutritionPreferences()),
      failureMessage: NUTRITION_MESSAGES.load,
      reloadAfterImport: ["nutrition"],
    },
  ],
  settingsSections: [{ id: "nutrition", View: lazyView(() => import("./settings/NutritionSettingsSection")) }],
});
