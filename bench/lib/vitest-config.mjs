// The vitest set-up of a benchmark run with the front end's toolchain (root: frontend/): the
// benchmark folder's *.bench-run.ts files, with long time limits; `test` adds or overrides.
import { fileURLToPath } from "node:url";

export function benchConfig(folderUrl, test = {}) {
  const here = fileURLToPath(new URL(".", folderUrl));
  return {
    root: `${here}../../frontend`,
    test: {
      include: [`${here}*.bench-run.ts`],
      globals: true,
      testTimeout: 600000,
      hookTimeout: 60000,
      ...test,
    },
  };
}
