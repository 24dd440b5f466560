// @vitest-environment jsdom
import { createTranslator } from "../../../shell/i18n/translator";
import { describeDraftForm, dialogUnderTest, fieldValue, labelledFields, typeText } from "../../../testing/draftTable";
import { click, interact } from "../../../testing/render";
import { testProject } from "../../testing";
import type { Project } from "../../types";
import { WorkspaceSettingsDialog } from "./WorkspaceSettingsDialog";

type Settings = { name: string; description: string; showInAllWorkspaces: boolean };

describeDraftForm({
  name: "the workspace settings (name, shown in every workspace)",
  texts: { a: ["Casa e famiglia", "Casa, famiglia e orto", "Famiglia"], b: ["", "", "true"] },
  closing: "asks",
  create: () => {
    const t = createTranslator("it");
    const { stored, saves, ...dialog } = dialogUnderTest<Project, Settings>(testProject("p1", { name: "Casa", showInAllWorkspaces: false }), (project, save, close) => (
      <WorkspaceSettingsDialog
        project={project}
        t={t}
        columns={[]}
        onClose={close}
        onSaveSettings={save}
        onDelete={() => {}}
        onSave={() => {}}
        onIcon={() => {}}
        onMove={() => {}}
        onRemove={() => {}}
        onCreate={() => Promise.resolve()}
      />
    ));
    const root = () => document.querySelector(".workspace-settings")!;
    const name = () => labelledFields(root(), "Nome del workspace")[0] ?? null;
    const shownInAll = () => root().querySelector<HTMLInputElement>("input[role=switch]")!;
    return {
      ...dialog,
      // The switch takes "true" or "false", as a click would leave it.
      type: (field, text) => (field === "a" ? typeText(name(), text) : String(shownInAll().checked) === text ? Promise.resolve() : interact(() => shownInAll().click())),
      shown: (field) => (field === "a" ? fieldValue(name()) : String(shownInAll().checked)),
      outside: (field, text) => stored.update((project) => (field === "a" ? { ...project, name: text } : { ...project, showInAllWorkspaces: text === "true" })),
      save: () => click(root().querySelector("button[type=submit]")),
      finishSaves: () => saves.finish((sent) => stored.land((project) => ({ ...project, name: sent.name, showInAllWorkspaces: sent.showInAllWorkspaces }))),
      written: (field) => {
        const last = saves.last();
        return last && (field === "a" ? last.name : String(last.showInAllWorkspaces));
      },
      close: () => click(document.querySelector(".modal-card--board .modal-close")),
    };
  },
});
