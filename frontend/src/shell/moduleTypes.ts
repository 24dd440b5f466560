import type { ComponentType } from "react";
import type { SyncModuleId } from "./syncRequests";
import type { BackupSectionId } from "../data/backupSections";
import type { Translate } from "./i18n/translator";
import type { HeaderSectionId, SectionId } from "./sections";

/** Reads a module's records through its repository and replaces the module's loaded copy. */
export interface ModuleLoader {
  /** Unique name, e.g. "reloadBoards". */
  name: string;
  /** Place in the start list; loaders start together, in this order. */
  order: number;
  /** Imports the module's store with import() and reloads it. */
  load: () => Promise<void>;
  /** The message shown when the load fails; none: the failure is only logged. */
  failureMessage?: string | ((t: Translate) => string);
  /** Runs at start (default true). */
  atStart?: boolean;
  /** Sync modules whose applied pulls reload it. */
  reloadOnSync?: readonly SyncModuleId[];
  /** Backup sections whose import reloads it (and draws its module's shown section afresh). */
  reloadAfterImport?: readonly BackupSectionId[];
  /** Also runs after local midnight and when the window regains focus or visibility. */
  reloadOnDayChange?: boolean;
  /** Clears the shell's error message when it starts. */
  clearsError?: boolean;
}

/** The settings panel's sections, in the sidebar's order. */
export const SETTINGS_SECTION_IDS = [
  "general",
  "security",
  "kelvaraAi",
  "customize",
  "tracker",
  "nutrition",
  "wallet",
  "subscriptions",
  "workout",
  "backup",
] as const;
export type SettingsSectionId = (typeof SETTINGS_SECTION_IDS)[number];

/** A section a module puts into the settings panel; sections nobody registers are not shown. */
export interface SettingsSectionRegistration {
  id: SettingsSectionId;
  /** The section's panel: `lazyView(() => import(...))`. It unmounts when the panel closes or another section is chosen. */
  View: ComponentType;
  /**
   * Called when the settings panel closes. The view's own state goes with it anyway; this
   * clears what the module keeps elsewhere (forms, status lines, dialogs opened from the section).
   */
  onPanelClose?: () => void;
}

/** Dialogs the shell opens on request from any view (the settings' cards, the footer, ...). */
export const SHELL_DIALOG_IDS = ["syncActivation", "syncSettings"] as const;
export type ShellDialogId = (typeof SHELL_DIALOG_IDS)[number];

export interface ShellDialogProps {
  /** What the opener passed to `openDialog` (e.g. the tab to show), if anything. */
  detail?: unknown;
  onClose: () => void;
}

/** A dialog a module draws for the shell; until one registers, buttons that open it are not shown. */
export interface ShellDialogRegistration {
  id: ShellDialogId;
  /** Drawn while open; renders its own `ModalPortal`. Made with `lazyView`. */
  View: ComponentType<ShellDialogProps>;
}

/**
 * Something a module draws above every section, whatever section is shown (a running
 * workout's overlay and banner). It is drawn from the start, so its code is small: made with
 * React's `lazy` (not `lazyView`, which loads every text), it shows nothing until it has
 * something to show and loads the rest itself then.
 */
export interface ShellLayerRegistration {
  id: string;
  View: ComponentType;
}

export interface SectionViewProps {
  section: SectionId;
}

/** Fields a higher layer adds to the module contract by declaration merging (the assistant's integration). */
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export interface ShellModuleExtensions {}

/** What a module hands to the shell: the sections it draws, its header entry and its loaders. */
export interface ShellModule extends ShellModuleExtensions {
  id: string;
  sections: readonly SectionId[];
  headerEntry?: HeaderSectionId;
  /** Draws the module's sections; a module without sections has none. */
  View?: ComponentType<SectionViewProps>;
  loaders?: readonly ModuleLoader[];
  /** Its sections of the settings panel. */
  settingsSections?: readonly SettingsSectionRegistration[];
  /** Dialogs it draws when the shell is asked to open them. */
  dialogs?: readonly ShellDialogRegistration[];
  /** Sections drawn at exactly the window's height, without the page's padding or outer scrolling. */
  fillsWindow?: readonly SectionId[];
  /** What it draws above every section. */
  layers?: readonly ShellLayerRegistration[];
}

/**
 * A module makes itself known by a file named `shellModule.tsx` anywhere under src/
 * whose default export is `defineShellModule({...})`. That file is in the first script, so
 * it imports nothing of the module but constants; the rest loads with import():
 * - pages, dialogs and styles on first view and ahead of time when the window is idle:
 *   `View: lazyView(() => import("./page/XPage"))` (shell/lazyView), likewise for settings sections;
 * - repositories and stores when a loader runs:
 *   `load: () => import("./store").then((store) => store.reloadX())`.
 * The module's texts (i18n/<language>/<prefix>.ts) are loaded before a lazy view shows.
 */
export function defineShellModule(module: ShellModule): ShellModule {
  return module;
}
