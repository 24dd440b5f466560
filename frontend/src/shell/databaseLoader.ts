import { ensureSchema, loadActiveDatabase } from "../data";
import type { ModuleLoader } from "./moduleTypes";

/**
 * Opens the active profile's database and runs the schema routine (ending with maintenance)
 * once at start, before and whatever the modules load.
 */
export const OPEN_DATABASE_LOADER: ModuleLoader = {
  name: "openDatabase",
  order: 0,
  load: async () => {
    await ensureSchema(await loadActiveDatabase());
    performance.mark("kelvara:database-ready"); // read by the start-up benchmark
  },
  failureMessage: "Non sono riuscito a caricare il database locale.",
};
