import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { RELOAD_WARDROBE, WARDROBE_MESSAGES } from "./messages";

export default defineShellModule({
  id: "wardrobe",
  sections: ["wardrobe"],
  headerEntry: "wardrobe",
  View: lazyView(() => import("./page/WardrobePage")),
  loaders: [{ name: RELOAD_WARDROBE, order: 11, load: () => import("./store").then((store) => store.reloadWardrobe()), failureMessage: WARDROBE_MESSAGES.load, reloadOnSync: ["wardrobe"], reloadAfterImport: ["wardrobe"] }],
});
