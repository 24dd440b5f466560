import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";

// The assistant draws no section of its own: it opens from the header (see the shell) and
// keeps the personal profile in the settings panel.
export default defineShellModule({
  id: "assistant",
  sections: [],
  settingsSections: [{ id: "kelvaraAi", View: lazyView(() => import("./settings/AiProfileSection")) }],
});
