import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { READING_MESSAGES } from "./messages";
import { RELOAD_READING, reloadReading } from "./store";

export default defineShellModule({
  id: "reading",
  sections: ["reading"],
  headerEntry: "reading",
  View: lazyView(() => import("./page/ReadingPage")),
  loaders: [{ name: RELOAD_READING, order: 8, load: reloadReading, failureMessage: READING_MESSAGES.load, reloadOnSync: ["reading"] }],
});
