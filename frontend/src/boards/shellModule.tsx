import { defineShellModule } from "../shell/moduleTypes";
import { BOARD_MESSAGES, RELOAD_BOARDS } from "./page/boardActions";
import { BoardPage } from "./page/BoardPage";
import { reloadBoards } from "./page/boardStore";
import "./styles/boards.css";

export default defineShellModule({
  id: "boards",
  sections: ["board", "timeline", "todo"],
  headerEntry: "board",
  View: BoardPage,
  fillsWindow: ["board", "timeline", "todo"],
  loaders: [
    {
      name: RELOAD_BOARDS,
      order: 2,
      load: reloadBoards,
      failureMessage: BOARD_MESSAGES.load,
      reloadOnSync: ["kanban"],
      clearsError: true,
    },
  ],
});
