import { lazyView } from "../lazyView";
import { defineShellModule } from "../moduleTypes";

// The privacy, cookie and terms pages: reached from the footer, with no header entry.
export default defineShellModule({
  id: "legal",
  sections: ["privacy", "cookie", "terms"],
  View: lazyView(() => import("./LegalView")),
});
