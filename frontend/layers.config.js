// The front end's layers, lowest first: a file imports only from its own layer or below
// (static imports and import() alike). Tests may reach higher, to check the composed whole.
const MODULES = ["boards", "tracker", "nutrition", "recipes", "workouts", "wallet", "collections", "files", "account", "assistant"];
const FEATURES = ["home", "guidance", "backup"];

const LAYERS = [
  { folders: ["host"], above: ["data", "shell", ...MODULES, ...FEATURES, "app"] },
  { folders: ["data"], above: ["shell", ...MODULES, ...FEATURES, "app"] },
  { folders: ["shell", "styles"], above: [...MODULES, ...FEATURES, "app"] },
  { folders: MODULES, above: [...FEATURES, "app"] },
  { folders: FEATURES, above: ["app"] },
];

const MESSAGE = "This imports from a higher layer; move the shared piece down or pass it in from above.";

export const layerRules = LAYERS.map(({ folders, above }) => {
  const upward = `^(\\.\\./)+(${above.join("|")})(/|$)`;
  return {
    files: folders.map((folder) => `src/${folder}/**/*.{ts,tsx}`),
    ignores: ["**/*.test.{ts,tsx}"],
    rules: {
      "no-restricted-imports": ["error", { patterns: [{ regex: upward, message: MESSAGE }] }],
      "no-restricted-syntax": ["error", { selector: `ImportExpression[source.value=/${upward.replaceAll("/", "\\x2F")}/]`, message: MESSAGE }],
    },
  };
});
