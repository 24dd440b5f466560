import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { RELOAD_READING, READING_MESSAGES } from "./messages";

export default defineShellModule({
  id: "reading",
  sections: ["reading"],
  headerEntry: "reading",
  View: lazyView(() => import("./page/ReadingPage")),
  loaders: [{ name: RELOAD_READING, order: 8, load: () => import("./store").then((store) => store.reloadReading()), failureMessage: READING_MESSAGES.load, reloadOnSync: ["reading"], reloadAfterImport: ["reading"] }],
});
