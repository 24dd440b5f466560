// The front end's unit tests, for mutation runs: Stryker starts vitest inside its copy of
// frontend/, so the root is the working folder, never the checkout. Groups reached through the
// host add their integration test files (stryker.config.mjs names them).
const integration = (process.env.MUTATION_INTEGRATION_TESTS ?? "").split(",").filter(Boolean);

export default {
  root: process.cwd(),
  define: { __KELVARA_BUILD__: JSON.stringify({}) },
  test: {
    include: ["src/**/*.test.ts", "src/**/*.test.tsx", ...integration],
    setupFiles: ["src/testing/setupTexts.ts"],
    testTimeout: 20000,
    hookTimeout: 30000,
  },
};
