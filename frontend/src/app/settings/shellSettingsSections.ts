import { lazyView } from "../../shell/lazyView";
import type { SettingsSectionRegistration } from "../../shell/moduleTypes";

/** The settings sections the shell itself draws; the modules register the others. */
export const SHELL_SETTINGS_SECTIONS: readonly SettingsSectionRegistration[] = [
  { id: "general", View: lazyView(() => import("./GeneralSection").then((m) => ({ default: m.GeneralSection }))) },
  { id: "security", View: lazyView(() => import("./SecuritySection").then((m) => ({ default: m.SecuritySection }))) },
  { id: "customize", View: lazyView(() => import("../../shell/settings/CustomizeSection").then((m) => ({ default: m.CustomizeSection }))) },
  { id: "backup", View: lazyView(() => import("../../backup/section/BackupSection")) },
];
