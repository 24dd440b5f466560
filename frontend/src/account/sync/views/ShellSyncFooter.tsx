import { useShell } from "../../../shell/ShellContext";
import { isSyncDeviceActivated } from "../deviceTrust";
import { getSyncState } from "../syncState";
import { footerRoute } from "./footerRoute";
import { SyncStatusFooter } from "./SyncStatusFooter";

/** The sync line in the shell's footer, leading where the sync state asks for attention. */
export function ShellSyncFooter() {
  const shell = useShell();
  const signedIn = shell.account !== null;
  const open = () => {
    const route = footerRoute(signedIn, getSyncState().lastError, isSyncDeviceActivated());
    if (route.kind === "signIn") shell.openSignIn();
    else if (route.kind === "securitySettings") shell.openSettings("security");
    else if (route.kind === "syncSettings") shell.openDialog("syncSettings", route.section ? { section: route.section } : undefined);
    else shell.openDialog("syncActivation");
  };
  return <SyncStatusFooter isLoggedIn={signedIn} isServerOffline={shell.serverUnreachable} onLogin={shell.openSignIn} onOpenSettings={open} />;
}

export default ShellSyncFooter;
