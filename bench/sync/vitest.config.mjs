// Runs the sync benchmark with the front end's toolchain (root: frontend/).
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));

export default {
  root: `${here}../../frontend`,
  test: {
    include: [`${here}*.bench-run.ts`],
    globals: true,
    // Each device keeps its session in the page's local storage.
    environment: "jsdom",
    testTimeout: 600000,
    hookTimeout: 60000,
  },
};
