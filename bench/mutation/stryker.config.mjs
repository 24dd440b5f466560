// StrykerJS over the groups' files, with the vitest runner and only the tests that cover each mutant.
import { GROUPS, INTEGRATION_TESTS } from "./groups.mjs";

const only = process.env.MUTATION_GROUPS ? process.env.MUTATION_GROUPS.split(",") : Object.keys(GROUPS);
// Read by vitest.config.mjs in each test runner process.
process.env.MUTATION_INTEGRATION_TESTS = only.flatMap((group) => INTEGRATION_TESTS[group] ?? []).join(",");
const here = new URL(".", import.meta.url).pathname;
const out = process.env.MUTATION_OUT ?? `${here}../../out/mutation`;

export default {
  testRunner: "vitest",
  plugins: ["@stryker-mutator/vitest-runner"],
  vitest: { configFile: `${here}vitest.config.mjs`, related: true },
  mutate: [...only.flatMap((group) => GROUPS[group] ?? []), "!src/**/*.test.ts", "!src/**/testData.ts"],
  coverageAnalysis: "perTest",
  // Mutants of module constants are left out unless MUTATION_STATIC=1: they need every related test
  // run on a fresh module load, and with only their covering tests they pass as artefacts.
  ignoreStatic: process.env.MUTATION_STATIC !== "1",
  reporters: ["json", "progress"],
  jsonReporter: { fileName: `${out}/report.json` },
  tempDirName: `${out}/.stryker-tmp`,
  cleanTempDir: "always",
  concurrency: Number(process.env.MUTATION_CONCURRENCY ?? 4),
  timeoutMS: 20000,
};
