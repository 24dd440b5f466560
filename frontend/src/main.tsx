import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { AppRoot } from "./app/AppRoot";
import { AppShell } from "./app/AppShell";
import "./styles/index.css";
import { registerExerciseCatalogSync } from "./data";
import { catalogSchemaStep } from "./workouts";
import { ensureAgePolicy, installAgePolicy, loadAuthState } from "./account";

// The schema routine brings the exercise catalogue table up to date through this step.
registerExerciseCatalogSync(catalogSchemaStep);

// Every server request meets the age rules; a signed-in installation without a stored
// policy counts as adult before anything mounts.
installAgePolicy();
if (loadAuthState()) ensureAgePolicy();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <AppRoot>
      <AppShell />
    </AppRoot>
  </StrictMode>,
);
