// @vitest-environment jsdom
import { createTranslator } from "../../../shell/i18n/translator";
import { describeDraftForm, dialogUnderTest, fieldValue, labelledFields, typeText } from "../../../testing/draftTable";
import { click, interact } from "../../../testing/render";
import { testColumn, testProject } from "../../testing";
import type { BoardColumn, Project } from "../../types";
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
        onSave={() => Promise.resolve()}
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

type PhaseSave = { columnId: string; name: string; color: string; icon: string };

describeDraftForm({
  name: "the workspace's phases (the names of two columns)",
  texts: { a: ["Da iniziare", "Da iniziare oggi", "In coda"], b: ["", "", "Fatto e verificato"] },
  closing: "asks",
  create: () => {
    const t = createTranslator("it");
    const ids = { a: "c1", b: "c2" } as const;
    const columns = [testColumn("c1", "p1", "Da fare", 0), testColumn("c2", "p1", "Fatto", 1)];
    const { stored, saves, ...dialog } = dialogUnderTest<BoardColumn[], PhaseSave>(columns, (list, save, close) => (
      <WorkspaceSettingsDialog
        project={testProject("p1", { name: "Casa" })}
        t={t}
        columns={list}
        onClose={close}
        onSaveSettings={() => Promise.resolve()}
        onDelete={() => {}}
        onSave={(columnId, edit) => save({ columnId, ...edit })}
        onIcon={() => {}}
        onMove={() => {}}
        onRemove={() => {}}
        onCreate={() => Promise.resolve()}
      />
    ));
    const row = (field: "a" | "b") => document.querySelector(`[data-column-id="${ids[field]}"]`);
    const name = (field: "a" | "b") => row(field)?.querySelector(".phase-row__input") ?? null;
    return {
      ...dialog,
      type: (field, text) => typeText(name(field), text),
      shown: (field) => fieldValue(name(field)),
      outside: (field, text) => stored.update((list) => list.map((column) => (column.id === ids[field] ? { ...column, name: text } : column))),
      // Each phase is saved by its own button: the user saves both.
      save: async () => {
        for (const field of ["a", "b"] as const) await click(row(field)?.querySelector("button[type=submit]") ?? null);
      },
      finishSaves: () => saves.finish((sent) => stored.land((list) => list.map((column) => (column.id === sent.columnId ? { ...column, name: sent.name, color: sent.color, icon: sent.icon } : column)))),
      written: (field) => saves.ended().findLast((sent) => sent.columnId === ids[field])?.name,
      close: () => click(document.querySelector(".modal-card--board .modal-close")),
    };
  },
});
