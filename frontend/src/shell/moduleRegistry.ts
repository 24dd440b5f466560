import { OPEN_DATABASE_LOADER } from "./databaseLoader";
import type { ModuleLoader, ShellModule } from "./moduleTypes";
import type { HeaderSectionId, SectionId } from "./sections";

const moduleFiles = import.meta.glob<{ default: ShellModule }>("/src/**/shellModule.tsx", { eager: true });

export interface ModuleRegistry {
  modules: readonly ShellModule[];
  moduleForSection(section: SectionId): ShellModule | undefined;
  builtHeaderEntries: ReadonlySet<HeaderSectionId>;
  loaders: readonly ModuleLoader[];
}

/** Indexes the modules; two modules claiming one section or loader name is a build fault. */
export function buildModuleRegistry(
  modules: readonly ShellModule[],
  shellLoaders: readonly ModuleLoader[] = [],
): ModuleRegistry {
  const bySection = new Map<SectionId, ShellModule>();
  const loaderNames = new Set<string>(shellLoaders.map((loader) => loader.name));
  const loaders: ModuleLoader[] = [...shellLoaders];
  const headerEntries = new Set<HeaderSectionId>();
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
  }
  loaders.sort((a, b) => a.order - b.order);
  return {
    modules,
    moduleForSection: (section) => bySection.get(section),
    builtHeaderEntries: headerEntries,
    loaders,
  };
}

export const MODULE_REGISTRY: ModuleRegistry = buildModuleRegistry(
  Object.keys(moduleFiles)
    .sort()
    .map((path) => moduleFiles[path].default),
  [OPEN_DATABASE_LOADER],
);
