import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { RELOAD_GOALS, GOALS_MESSAGES } from "./messages";

export default defineShellModule({
  id: "goals",
  sections: ["goals"],
  headerEntry: "goals",
  View: lazyView(() => import("./page/GoalsPage")),
  loaders: [{ name: RELOAD_GOALS, order: 9, load: () => import("./store").then((store) => store.reloadGoals()), failureMessage: GOALS_MESSAGES.load, reloadOnSync: ["goals"], reloadAfterImport: ["goals"] }],
});
