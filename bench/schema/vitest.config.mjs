// Runs the schema benchmark with the front end's toolchain.
import { benchConfig } from "../lib/vitest-config.mjs";

export default benchConfig(import.meta.url);
