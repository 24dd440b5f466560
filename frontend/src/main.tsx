import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { AppRoot } from "./shell/AppRoot";
import { AppShell } from "./shell/AppShell";
import "./styles/index.css";
import { registerExerciseCatalogSync } from "./data";
import { syncExerciseCatalog } from "./workouts/catalog";

// The schema routine brings the exercise catalogue table up to date through this step.
registerExerciseCatalogSync(async (database) => {
  await syncExerciseCatalog(database);
});

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <AppRoot>
      <AppShell />
    </AppRoot>
  </StrictMode>,
);
