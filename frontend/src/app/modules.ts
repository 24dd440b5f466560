// The modules of this build: every `shellModule.tsx` under src/, with the shell's own loader and settings sections.
import { OPEN_DATABASE_LOADER } from "../shell/databaseLoader";
import { buildModuleRegistry, type ModuleRegistry } from "../shell/moduleRegistry";
import type { ShellModule } from "../shell/moduleTypes";
import { SHELL_SETTINGS_SECTIONS } from "./settings/shellSettingsSections";

const moduleFiles = import.meta.glob<{ default: ShellModule }>("/src/**/shellModule.tsx", { eager: true });

export const MODULE_REGISTRY: ModuleRegistry = buildModuleRegistry(
  Object.keys(moduleFiles)
    .sort()
    .map((path) => moduleFiles[path].default),
  [OPEN_DATABASE_LOADER],
  SHELL_SETTINGS_SECTIONS,
);
