import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { GOALS_MESSAGES } from "./messages";
import { RELOAD_GOALS, reloadGoals } from "./store";

export default defineShellModule({
  id: "goals",
  sections: ["goals"],
  headerEntry: "goals",
  View: lazyView(() => import("./page/GoalsPage")),
  loaders: [{ name: RELOAD_GOALS, order: 9, load: reloadGoals, failureMessage: GOALS_MESSAGES.load, reloadOnSync: ["goals"] }],
});
