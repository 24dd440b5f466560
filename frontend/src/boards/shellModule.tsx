import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { BOARD_MESSAGES, RELOAD_BOARDS } from "./page/boardMessages";

export default defineShellModule({
  id: "boards",
  sections: ["board", "timeline", "todo"],
  headerEntry: "board",
  View: lazyView(() => import("./page/BoardPage")),
  fillsWindow: ["board", "timeline", "todo"],
  loaders: [
    {
      name: RELOAD_BOARDS,
      order: 2,
      load: () => import("./page/boardStore").then((store) => store.reloadBoards()),
      failureMessage: BOARD_MESSAGES.load,
      reloadOnSync: ["kanban"],
      reloadAfterImport: ["board"],
      clearsError: true,
    },
  ],
});
