import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { RELOAD_FILES, RELOAD_FILES_FAILURE, reloadFiles } from "./store";

export default defineShellModule({
  id: "files",
  sections: ["files"],
  headerEntry: "files",
  View: lazyView(() => import("./page/FilesPage")),
  loaders: [{ name: RELOAD_FILES, order: 30, load: () => reloadFiles(), failureMessage: RELOAD_FILES_FAILURE }],
});
