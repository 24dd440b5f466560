import { readFileSync } from "node:fs";
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { firstFramePlugin } from "./vite/firstFrame.ts";
import { MODULE_FACE } from "./vite/moduleFaces.ts";

// Deployment values come from the build's settings file (CMake writes it).
function buildSettings(): Record<string, string> {
  const file = process.env.KELVARA_BUILD_SETTINGS;
  if (!file) return {};
  return JSON.parse(readFileSync(file, "utf8")) as Record<string, string>;
}

const define = { __KELVARA_BUILD__: JSON.stringify(buildSettings()) };

export default defineConfig({
  plugins: [react(), firstFramePlugin({ root: import.meta.dirname, define, plugins: [react()] })],
  define,
  build: {
    target: "es2022",
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 8192,
    // The first frame's prerender takes most of the build's plugin time, by design.
    rolldownOptions: {
      checks: { bundlerTimings: false },
      treeshake: { moduleSideEffects: [{ test: MODULE_FACE, sideEffects: false }] },
    },
  },
  test: {
    include: ["src/**/*.test.ts", "src/**/*.test.tsx", "tests/**/*.test.ts", "../fakes/**/*.test.ts"],
    setupFiles: ["src/testing/setupTexts.ts"],
    testTimeout: 20000,
    hookTimeout: 30000,
    passWithNoTests: true,
  },
});
