// The front end's layers, lowest first: a file imports only from its own layer or below
// (static imports and import() alike), and another module only through its face, the
// module's index.ts (a stylesheet, which a face cannot pass on without loading it for every
// importer, is imported where it is). Tests may reach further, to check the composed whole.
const MODULES = ["boards", "tracker", "nutrition", "recipes", "workouts", "wallet", "collections", "files", "account", "assistant"];
const FEATURES = ["home", "guidance", "backup"];

const LAYERS = [
  { folders: ["host"], above: ["data", "shell", ...MODULES, ...FEATURES, "app"] },
  { folders: ["data"], above: ["shell", ...MODULES, ...FEATURES, "app"] },
  { folders: ["shell", "styles"], above: [...MODULES, ...FEATURES, "app"] },
  ...MODULES.map((module) => ({ folders: [module], above: [...FEATURES, "app"] })),
  ...FEATURES.map((feature) => ({ folders: [feature], above: ["app"] })),
  { folders: ["app"], above: [] },
  { files: ["src/*.{ts,tsx}"], above: [] },
];

const LAYER_MESSAGE = "This imports from a higher layer; move the shared piece down or pass it in from above.";
const FACE_MESSAGE = "Another module is imported only through its face (its index.ts); export what is needed there.";

const upward = (above) => `^(\\.\\./)+(${above.join("|")})(/|$)`;
const pastFace = (modules) => `^(\\./|(\\.\\./)+)(${modules.join("|")})/(?!.*\\.css$).+`;
const selector = (regex) => `ImportExpression[source.value=/${regex.replaceAll("/", "\\x2F")}/]`;

// The build treats a face as free of side effects (vite/moduleFaces.ts), so it holds re-exports only.
const FACE_CONTENT = {
  selector: "Program > :not(ExportNamedDeclaration[source], ExportAllDeclaration)",
  message: "A module's face (index.ts) only re-exports; write the code in a file of the module.",
};

export const layerRules = LAYERS.flatMap(({ folders = [], files, above }) => {
  const others = MODULES.filter((module) => !folders.includes(module));
  const checks = [
    ...(above.length > 0 ? [{ regex: upward(above), message: LAYER_MESSAGE }] : []),
    { regex: pastFace(others), message: FACE_MESSAGE },
  ];
  const syntax = checks.map(({ regex, message }) => ({ selector: selector(regex), message }));
  const faces = folders.filter((folder) => MODULES.includes(folder)).map((module) => `src/${module}/index.ts`);
  return [
    {
      files: files ?? folders.map((folder) => `src/${folder}/**/*.{ts,tsx}`),
      ignores: ["**/*.test.{ts,tsx}"],
      rules: {
        "no-restricted-imports": ["error", { patterns: checks }],
        "no-restricted-syntax": ["error", ...syntax],
      },
    },
    ...(faces.length > 0 ? [{ files: faces, rules: { "no-restricted-syntax": ["error", ...syntax, FACE_CONTENT] } }] : []),
  ];
});
