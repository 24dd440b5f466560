import {
  SETTINGS_SECTION_IDS,
  type ModuleLoader,
  type SettingsSectionRegistration,
  type ShellDialogId,
  type ShellDialogRegistration,
  type ShellLayerRegistration,
  type ShellModule,
} from "./moduleTypes";
import type { HeaderSectionId, SectionId } from "./sections";

export interface ModuleRegistry {
  modules: readonly ShellModule[];
  moduleForSection(section: SectionId): ShellModule | undefined;
  builtHeaderEntries: ReadonlySet<HeaderSectionId>;
  loaders: readonly ModuleLoader[];
  /** The settings panel's sections that someone registered, in sidebar order. */
  settingsSections: readonly SettingsSectionRegistration[];
  dialog(id: ShellDialogId): ShellDialogRegistration | undefined;
  /** What the modules draw above every section, in module order. */
  layers: readonly ShellLayerRegistration[];
}

function claim<K, V>(map: Map<K, V>, key: K, value: V, what: string): void {
  if (map.has(key)) throw new Error(`${what} is registered twice`);
  map.set(key, value);
}

/** Indexes the modules; two modules claiming one section, loader, settings section or dialog is a build fault. */
export function buildModuleRegistry(
  modules: readonly ShellModule[],
  shellLoaders: readonly ModuleLoader[] = [],
  shellSettingsSections: readonly SettingsSectionRegistration[] = [],
): ModuleRegistry {
  const bySection = new Map<SectionId, ShellModule>();
  const loaderNames = new Set<string>(shellLoaders.map((loader) => loader.name));
  const loaders: ModuleLoader[] = [...shellLoaders];
  const headerEntries = new Set<HeaderSectionId>();
  const settings = new Map<string, SettingsSectionRegistration>();
  const dialogs = new Map<ShellDialogId, ShellDialogRegistration>();
  const layers = new Map<string, ShellLayerRegistration>();
  for (const section of shellSettingsSections) claim(settings, section.id, section, `Settings section "${section.id}"`);
  for (const module of modules) {
    for (const section of module.sections) {
      const other = bySection.get(section);
      if (other) throw new Error(`Section "${section}" is claimed by both ${other.id} and ${module.id}`);
      bySection.set(section, module);
    }
    if (module.headerEntry) headerEntries.add(module.headerEntry);
    for (const loader of module.loaders ?? []) {
      if (loaderNames.has(loader.name)) throw new Error(`Loader "${loader.name}" is registered twice`);
      loaderNames.add(loader.name);
      loaders.push(loader);
    }
    for (const section of module.settingsSections ?? []) claim(settings, section.id, section, `Settings section "${section.id}"`);
    for (const dialog of module.dialogs ?? []) claim(dialogs, dialog.id, dialog, `Dialog "${dialog.id}"`);
    for (const layer of module.layers ?? []) claim(layers, layer.id, layer, `Layer "${layer.id}"`);
  }
  loaders.sort((a, b) => a.order - b.order);
  return {
    modules,
    moduleForSection: (section) => bySection.get(section),
    builtHeaderEntries: headerEntries,
    loaders,
    settingsSections: SETTINGS_SECTION_IDS.flatMap((id) => settings.get(id) ?? []),
    dialog: (id) => dialogs.get(id),
    layers: [...layers.values()],
  };
}
