// The update controller wired to the host: the updater facility, restart_app and the age band.
import { assertOnlineFeatureAllowed, isOnlineFeatureAllowed } from "../account";
import { invokeCommand } from "../host/invoke";
import { checkForUpdate } from "../host/updater";
import { createUpdateController, type UpdateController } from "../shell/updates/updateController";

export function createAppUpdateController(): UpdateController {
  return createUpdateController({
    check: () => checkForUpdate(),
    restart: () => invokeCommand("restart_app"),
    isUnder16: () => !isOnlineFeatureAllowed(),
    assertOnlineAllowed: assertOnlineFeatureAllowed,
    logError: (message, error) => console.error(message, error),
  });
}
