// The update flow: the check at start and from the settings, the dialog and the footer
// banner, the install and the restart. The status texts are fixed Italian sentences.
import { errorText } from "../errorText";

export interface FoundUpdate {
  version: string;
  downloadAndInstall(): Promise<void>;
  close?(): Promise<void>;
}

export interface UpdateState {
  busy: boolean;
  /** The last outcome, shown in the dialog and under the settings' update card. */
  statusText: string | null;
  availableVersion: string | null;
  dialogOpen: boolean;
  bannerShown: boolean;
  /** Installed, but the automatic restart failed. */
  installed: boolean;
}

export interface UpdateDeps {
  check(): Promise<FoundUpdate | null>;
  /** Starts the new build and ends this process; resolves only when that failed to happen. */
  restart(): Promise<unknown>;
  isUnder16(): boolean;
  /** Throws the age refusal when online features are not allowed. */
  assertOnlineAllowed(): void;
  logError(message: string, error: unknown): void;
}

export interface CheckOptions {
  silentNoUpdate?: boolean;
  openPromptOnFound?: boolean;
}

export interface UpdateController {
  getState: () => UpdateState;
  subscribe: (listener: () => void) => () => void;
  checkForAppUpdate: (options?: CheckOptions) => Promise<void>;
  installAppUpdate: () => Promise<void>;
  dismissUpdatePrompt: () => void;
}

export const UPDATE_STATUS = {
  upToDate: "Sei gia all'ultima versione disponibile.",
  available: (version: string) => `Aggiornamento disponibile: v${version}.`,
  checkFailed: (error: unknown) => `Controllo aggiornamenti non riuscito: ${errorText(error)}`,
  installing: (version: string) => `Aggiornamento trovato: v${version}. Download e installazione in corso...`,
  installedAwaitingRestart: "Aggiornamento installato. Chiudi e riapri l'app per applicarlo.",
  installFailed: (error: unknown) => `Aggiornamento non riuscito: ${errorText(error)}`,
};

const INITIAL_STATE: UpdateState = {
  busy: false,
  statusText: null,
  availableVersion: null,
  dialogOpen: false,
  bannerShown: false,
  installed: false,
};

export function createUpdateController(deps: UpdateDeps): UpdateController {
  let state = INITIAL_STATE;
  let found: FoundUpdate | null = null;
  const listeners = new Set<() => void>();

  const set = (patch: Partial<UpdateState>) => {
    state = { ...state, ...patch };
    for (const listener of listeners) listener();
  };

  // The handle of a replaced update is released in the host.
  const keep = (update: FoundUpdate | null) => {
    if (found && found !== update) void found.close?.().catch(() => {});
    found = update;
  };

  const nothingFound = () => {
    keep(null);
    set({ availableVersion: null, dialogOpen: false, bannerShown: false });
  };

  return {
    getState: () => state,
    subscribe: (listener) => {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },

    checkForAppUpdate: async ({ silentNoUpdate = false, openPromptOnFound = true } = {}) => {
      if (silentNoUpdate && deps.isUnder16()) return;
      if (state.busy) return;
      set(silentNoUpdate ? { busy: true, installed: false } : { busy: true, installed: false, statusText: null });
      try {
        deps.assertOnlineAllowed();
        const update = await deps.check();
        if (!update) {
          nothingFound();
          if (!silentNoUpdate) set({ statusText: UPDATE_STATUS.upToDate });
        } else {
          keep(update);
          set({
            availableVersion: update.version,
            statusText: UPDATE_STATUS.available(update.version),
            ...(openPromptOnFound ? { dialogOpen: true } : {}),
          });
        }
      } catch (error) {
        deps.logError("Update check failed", error);
        set({ statusText: UPDATE_STATUS.checkFailed(error) });
      } finally {
        set({ busy: false });
      }
    },

    installAppUpdate: async () => {
      if (state.busy) return;
      set({ busy: true, installed: false });
      let installed = false;
      try {
        deps.assertOnlineAllowed();
        const update = found ?? (await deps.check());
        if (!update) {
          nothingFound();
          set({ statusText: UPDATE_STATUS.upToDate });
        } else {
          keep(update);
          set({ availableVersion: update.version, statusText: UPDATE_STATUS.installing(update.version) });
          await update.downloadAndInstall();
          installed = true;
        }
      } catch (error) {
        deps.logError("Update install failed", error);
        set({ statusText: UPDATE_STATUS.installFailed(error) });
      }
      if (installed) {
        try {
          await deps.restart();
        } catch (error) {
          deps.logError("Restart after the update failed", error);
          set({
            installed: true,
            dialogOpen: true,
            bannerShown: false,
            statusText: UPDATE_STATUS.installedAwaitingRestart,
          });
        }
      }
      set({ busy: false });
    },

    dismissUpdatePrompt: () => {
      set({ dialogOpen: false, ...(state.availableVersion !== null ? { bannerShown: true } : {}) });
    },
  };
}
