import { lazyView } from "../shell/lazyView";
import { defineShellModule } from "../shell/moduleTypes";
import { RELOAD_WALLET } from "./loaderNames";

export default defineShellModule({
  id: "wallet",
  sections: ["wallet"],
  headerEntry: "wallet",
  View: lazyView(() => import("./page/WalletPage")),
  loaders: [
    {
      name: RELOAD_WALLET,
      order: 12,
      load: () => import("./store").then((store) => store.reloadWallet()),
      failureMessage: "Non sono riuscito a caricare il portafoglio.",
      reloadOnSync: ["wallet"],
      reloadAfterImport: ["investments"],
    },
  ],
  settingsSections: [{ id: "wallet", View: lazyView(() => import("./settings/WalletSettingsSection")) }],
});
