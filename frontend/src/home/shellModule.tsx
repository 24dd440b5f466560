import { defineShellModule } from "../shell/moduleTypes";
import { HomeView } from "./HomeView";

export default defineShellModule({
  id: "home",
  sections: ["home"],
  headerEntry: "home",
  View: HomeView,
});
