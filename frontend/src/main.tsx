import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { AppRoot } from "./shell/AppRoot";
import { AppShell } from "./shell/AppShell";
import "./styles/index.css";

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <AppRoot>
      <AppShell />
    </AppRoot>
  </StrictMode>,
);
