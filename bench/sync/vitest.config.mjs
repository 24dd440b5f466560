// Runs the sync benchmark with the front end's toolchain.
import { benchConfig } from "../lib/vitest-config.mjs";

// Each device keeps its session in the page's local storage.
export default benchConfig(import.meta.url, { environment: "jsdom" });
