import { defineShellModule } from "../../shell/moduleTypes";
import { lazyView } from "../../shell/lazyView";

/** Sync draws no section of its own: its dialogs open from the footer and the settings. */
export default defineShellModule({
  id: "sync",
  sections: [],
  View: () => null,
  dialogs: [
    { id: "syncActivation", View: lazyView(() => import("./views/SyncActivationDialog")) },
    { id: "syncSettings", View: lazyView(() => import("./views/SyncSettingsDialog")) },
  ],
});
