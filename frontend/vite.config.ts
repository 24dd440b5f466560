import { readFileSync } from "node:fs";
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

// Deployment values come from the build's settings file (CMake writes it).
function buildSettings(): Record<string, string> {
  const file = process.env.KELVARA_BUILD_SETTINGS;
  if (!file) return {};
  return JSON.parse(readFileSync(file, "utf8")) as Record<string, string>;
}

export default defineConfig({
  plugins: [react()],
  define: { __KELVARA_BUILD__: JSON.stringify(buildSettings()) },
  build: { target: "es2022", assetsInlineLimit: 0, chunkSizeWarningLimit: 8192 },
  test: {
    include: ["src/**/*.test.ts", "src/**/*.test.tsx", "tests/**/*.test.ts", "../fakes/**/*.test.ts"],
    setupFiles: ["src/testing/setupTexts.ts"],
    testTimeout: 20000,
    hookTimeout: 30000,
    passWithNoTests: true,
  },
});
