import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { RELOAD_FILES, RELOAD_FILES_FAILURE } from "./constants";

export default defineShellModule({
  id: "files",
  sections: ["files"],
  headerEntry: "files",
  View: lazyView(() => import("./page/FilesPage")),
  loaders: [{ name: RELOAD_FILES, order: 30, load: () => import("./store").then((store) => store.reloadFiles()), failureMessage: RELOAD_FILES_FAILURE, reloadAfterImport: ["files"] }],
});
