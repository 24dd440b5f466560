// Runs the backup benchmark with the front end's toolchain (root: frontend/).
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));

export default {
  root: `${here}../../frontend`,
  test: {
    include: [`${here}*.bench-run.ts`],
    globals: true,
    testTimeout: 900000,
    hookTimeout: 120000,
  },
};
