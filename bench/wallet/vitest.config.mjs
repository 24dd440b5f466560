// Runs the wallet benchmark with the front end's toolchain.
import { benchConfig } from "../lib/vitest-config.mjs";

export default benchConfig(import.meta.url, { testTimeout: 900000, hookTimeout: 120000 });
