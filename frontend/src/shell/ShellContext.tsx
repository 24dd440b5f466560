import { createContext, useContext } from "react";
import type { BackupSectionId } from "../data/backupSections";
import type { HeaderVisibility } from "./headerPreferences";
import type { AppLanguage } from "./i18n/language";
import type { SettingsSectionId, ShellDialogId } from "./moduleTypes";
import type { HeaderSectionId, SectionId } from "./sections";
import type { UpdateController, UpdateState } from "./updates/updateController";
import type { WalletMood } from "./walletMood";
import type { WriteRequest } from "./writeHandler";

/** The signed-in account as the shell hands it to views. */
export interface ShellAccount {
  userId: string;
  email: string;
  accessToken: string;
}

/** "workoutRoutine": opened by the workouts page to create a routine with the assistant. */
export type AiAssistantKind = "default" | "workoutRoutine";

/** What the shell offers to the section views and overlays. */
export interface ShellApi {
  section: SectionId;
  navigate: (section: SectionId) => void;
  /** Shows a message in the error banner. */
  reportError: (message: string) => void;
  clearError: () => void;
  /** Repository write, then the sync request, then the reload; see `performWrite`. */
  runWrite: <T>(request: WriteRequest<T>) => Promise<T | undefined>;
  /** Runs a registered loader by name (failures reach the banner, never the caller). */
  reload: (loaderName: string) => Promise<void>;
  /**
   * After a backup import: reloads what the imported sections' modules keep in memory (the
   * boards first) and draws the shown section afresh when its module was among them (unless a
   * form on the page holds unsaved changes).
   */
  reloadAfterImport: (sections: readonly BackupSectionId[]) => Promise<void>;
  language: AppLanguage;
  changeLanguage: (language: AppLanguage) => void;
  headerOrder: readonly HeaderSectionId[];
  /** The header entries whose module is built (only these are shown or offered). */
  builtHeaderEntries: ReadonlySet<HeaderSectionId>;
  headerVisibility: HeaderVisibility;
  setHeaderOrder: (order: readonly HeaderSectionId[]) => void;
  setHeaderVisibility: (visibility: HeaderVisibility) => void;
  walletMood: WalletMood;
  /** Applies the mood to the document at once and stores it. */
  setWalletMood: (mood: WalletMood) => void;
  /** The signed-in account (null when signed out or still loading). */
  account: ShellAccount | null;
  accountLoading: boolean;
  /** A request to the service failed without an answer, and none has answered since. */
  serverUnreachable: boolean;
  /** Opens the sign-in dialog; `after` hears how it ended. */
  openSignIn: (after?: SignInFollowUp) => void;
  /** Opens the assistant (signing in and asking for consent first when needed). */
  openAiAssistant: (kind?: AiAssistantKind) => void;
  /** Signs out here (and on the service when it answers). */
  signOut: () => Promise<void>;
  /** Takes over a session signed in outside the sign-in dialog (the sync activation's password step). */
  adoptAccount: (account: ShellAccount) => void;
  /** Opens the settings panel on the given section, or on the one shown last. */
  openSettings: (section?: SettingsSectionId) => void;
  /** Closes the panel and what was opened from it; module sections' `onPanelClose` run. */
  closeSettings: () => void;
  /** Whether a module draws this dialog; buttons that open a dialog nobody draws are not shown. */
  canOpenDialog: (id: ShellDialogId) => boolean;
  /** Shows a registered dialog (one at a time), handing it `detail`. */
  openDialog: (id: ShellDialogId, detail?: unknown) => void;
  /** The update flow: the settings' update card, the dialog and the footer banner. */
  updates: UpdateController;
  updateState: UpdateState;
  /** Shows the onboarding again from its first step (closes the settings). */
  replayOnboarding: () => void;
  /** Starts the tutorials and quick-guide cards afresh (closes the settings). */
  resetTutorials: () => void;
}

export interface SignInFollowUp {
  onSignedIn?: (accessToken: string) => void;
  onDismiss?: () => void;
}

export const ShellContext = createContext<ShellApi | null>(null);

export function useShell(): ShellApi {
  const shell = useContext(ShellContext);
  if (!shell) throw new Error("useShell outside the application shell");
  return shell;
}
