import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { WARDROBE_MESSAGES } from "./messages";
import { RELOAD_WARDROBE, reloadWardrobe } from "./store";

export default defineShellModule({
  id: "wardrobe",
  sections: ["wardrobe"],
  headerEntry: "wardrobe",
  View: lazyView(() => import("./page/WardrobePage")),
  loaders: [{ name: RELOAD_WARDROBE, order: 11, load: reloadWardrobe, failureMessage: WARDROBE_MESSAGES.load, reloadOnSync: ["wardrobe"] }],
});
