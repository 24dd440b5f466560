// The front end's unit tests, for mutation runs: Stryker starts vitest inside its copy of
// frontend/, so the root is the working folder, never the checkout.
export default {
  root: process.cwd(),
  define: { __KELVARA_BUILD__: JSON.stringify({}) },
  test: {
    include: ["src/**/*.test.ts", "src/**/*.test.tsx"],
    setupFiles: ["src/testing/setupTexts.ts"],
    testTimeout: 20000,
  },
};
