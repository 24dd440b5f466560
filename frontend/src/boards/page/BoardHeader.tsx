import { OverflowMenu } from "../../shell/OverflowMenu";
import type { Translate } from "../../shell/i18n/translator";
import type { SectionId } from "../../shell/sections";
import { ALL_WORKSPACES_ID, WORKSPACE_COLORS } from "../constants";
import type { Project } from "../types";
import type { TreeProject } from "../workspaces";

const VIEW_TABS: readonly { section: SectionId; label: string }[] = [
  { section: "board", label: "Board" },
  { section: "timeline", label: "Timeline" },
  { section: "todo", label: "ToDo" },
];

export interface BoardHeaderProps {
  t: Translate;
  title: string;
  section: SectionId;
  tree: readonly TreeProject[];
  selectedId: string | null;
  hiddenChildIds: readonly string[];
  colorPickerFor: string | null;
  selectedProject: Project | null;
  onView: (section: SectionId) => void;
  onSelect: (projectId: string) => void;
  onToggleColorPicker: (projectId: string) => void;
  onChooseColor: (projectId: string, color: string) => void;
  onToggleHidden: (projectId: string) => void;
  onAddWorkspace: () => void;
  onOpenSettings: () => void;
}

/** Title, view tabs, workspace switcher and chips of the board page. */
export function BoardHeader({
  t,
  title,
  section,
  tree,
  selectedId,
  hiddenChildIds,
  colorPickerFor,
  selectedProject,
  onView,
  onSelect,
  onToggleColorPicker,
  onChooseColor,
  onToggleHidden,
  onAddWorkspace,
  onOpenSettings,
}: BoardHeaderProps) {
  const isAll = selectedId === ALL_WORKSPACES_ID;
  return (
    <header className="board-page__header">
      <div className="board-page__title-row">
        <h1 className="board-page__title">{title}</h1>
        <nav className="view-switcher" aria-label={t("board.views")}>
          {VIEW_TABS.map((tab) => (
            <button
              key={tab.section}
              type="button"
              className={`view-switcher__tab${section === tab.section ? " view-switcher__tab--active" : ""}`}
              aria-pressed={section === tab.section}
              onClick={() => onView(tab.section)}
            >
              {tab.label}
            </button>
          ))}
        </nav>
        <OverflowMenu
          label={t("board.workspaceMenu")}
          items={[
            isAll
              ? { id: "reorder", label: t("board.reorderPhases"), onSelect: onOpenSettings }
              : { id: "settings", label: t("board.workspaceSettings"), onSelect: onOpenSettings, disabled: selectedProject === null },
          ]}
        />
      </div>
      <div className="workspace-switcher" role="toolbar" aria-label={t("board.workspaces")}>
        <button
          type="button"
          className={`workspace-chip workspace-chip--all${isAll ? " workspace-chip--active" : ""}`}
          title={t("board.allDescription")}
          aria-pressed={isAll}
          onClick={() => onSelect(ALL_WORKSPACES_ID)}
        >
          {t("board.viewAll")}
        </button>
        {tree.map(({ project, depth }) => {
          const hidden = hiddenChildIds.includes(project.id);
          return (
            <div
              key={project.id}
              className={`workspace-chip${project.id === selectedId ? " workspace-chip--active" : ""}${depth > 0 ? " workspace-chip--child" : ""}${hidden ? " workspace-chip--hidden" : ""}`}
              data-project-id={project.id}
            >
              <button
                type="button"
                className="workspace-chip__dot"
                style={{ background: project.accent }}
                aria-label={t("board.workspaceColor", { name: project.name })}
                aria-expanded={colorPickerFor === project.id}
                onClick={() => onToggleColorPicker(project.id)}
              />
              <button type="button" className="workspace-chip__name" aria-pressed={project.id === selectedId} onClick={() => onSelect(project.id)}>
                {project.name}
              </button>
              {depth > 0 && (
                <button
                  type="button"
                  className="workspace-chip__eye"
                  aria-label={hidden ? t("board.showChild", { name: project.name }) : t("board.hideChild", { name: project.name })}
                  title={hidden ? t("board.showChild", { name: project.name }) : t("board.hideChild", { name: project.name })}
                  onClick={() => onToggleHidden(project.id)}
                >
                  {hidden ? "◌" : "◉"}
                </button>
              )}
              {colorPickerFor === project.id && (
                <div className="workspace-colors" role="listbox" aria-label={t("board.workspaceColor", { name: project.name })}>
                  {WORKSPACE_COLORS.map((color) => (
                    <button
                      key={color}
                      type="button"
                      role="option"
                      aria-selected={color === project.accent}
                      aria-label={color}
                      className="workspace-colors__swatch"
                      style={{ background: color }}
                      onClick={() => onChooseColor(project.id, color)}
                    />
                  ))}
                </div>
              )}
            </div>
          );
        })}
        <button type="button" className="workspace-chip workspace-chip--add" onClick={onAddWorkspace}>
          + {t("board.addWorkspace")}
        </button>
      </div>
    </header>
  );
}
