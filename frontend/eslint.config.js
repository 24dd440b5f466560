// Lint gate of the front end: `npx eslint --max-warnings=0 .` must report nothing.
// Type-aware rules that catch faults; layout is left alone (no formatter rules).
import js from "@eslint/js";
import reactHooks from "eslint-plugin-react-hooks";
import { defineConfig } from "eslint/config";
import tseslint from "typescript-eslint";
import { layerRules } from "./layers.config.js";

export default defineConfig(
  // Build output and installed modules.
  { ignores: ["dist/", "node_modules/"] },
  js.configs.recommended,
  tseslint.configs.recommendedTypeChecked,
  {
    languageOptions: {
      parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname },
    },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    plugins: { "react-hooks": reactHooks },
    rules: {
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "error",
      "@typescript-eslint/no-floating-promises": "error",
      "@typescript-eslint/no-misused-promises": "error",
      "@typescript-eslint/no-explicit-any": "error",
      // As the compiler's noUnusedParameters: a leading underscore marks a name kept on purpose.
      "@typescript-eslint/no-unused-vars": [
        "error",
        { argsIgnorePattern: "^_", varsIgnorePattern: "^_", caughtErrorsIgnorePattern: "^_" },
      ],
      "@typescript-eslint/switch-exhaustiveness-check": [
        "error",
        { considerDefaultExhaustiveForUnions: true },
      ],
      // The host bridge rejects with its error text, and errorText() reads any value.
      "@typescript-eslint/prefer-promise-reject-errors": "off",
      // An async function without await still turns a throw into a rejection (and act()
      // takes one to flush effects); a forgotten await is no-floating-promises' finding.
      "@typescript-eslint/require-await": "off",
    },
  },
  {
    // Tests read parsed JSON (any) and use Vitest's asymmetric matchers (expect.any,
    // expect.stringContaining), which are typed any; a wrong field fails the test itself.
    files: ["**/*.test.ts", "**/*.test.tsx"],
    rules: {
      "@typescript-eslint/no-unsafe-assignment": "off",
      "@typescript-eslint/no-unsafe-member-access": "off",
    },
  },
  ...layerRules,
  {
    // These files are plain JavaScript outside the TypeScript project.
    files: ["eslint.config.js", "layers.config.js"],
    extends: [tseslint.configs.disableTypeChecked],
  },
);
