import { useRef } from "react";
import { OverflowMenu } from "../../shell/OverflowMenu";
import { Popover } from "../../shell/Popover";
import type { Translate } from "../../shell/i18n/translator";
import type { SectionId } from "../../shell/sections";
import { ALL_WORKSPACES_ID, WORKSPACE_COLORS, WORKSPACE_COLOR_NAME_KEYS } from "../constants";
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
  onCloseColorPicker: () => void;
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
  onCloseColorPicker,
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
        {tree.map(({ project, depth }) => (
          <WorkspaceChip
            key={project.id}
            t={t}
            project={project}
            child={depth > 0}
            selected={project.id === selectedId}
            hidden={hiddenChildIds.includes(project.id)}
            pickerOpen={colorPickerFor === project.id}
            onSelect={onSelect}
            onTogglePicker={onToggleColorPicker}
            onClosePicker={onCloseColorPicker}
            onChooseColor={onChooseColor}
            onToggleHidden={onToggleHidden}
          />
        ))}
        <button type="button" className="workspace-chip workspace-chip--add" onClick={onAddWorkspace}>
          + {t("board.addWorkspace")}
        </button>
      </div>
    </header>
  );
}

/** A workspace's chip: its colour dot (opening the colour picker), its name, and for a sub-workspace the hide/show button. */
function WorkspaceChip({
  t,
  project,
  child,
  selected,
  hidden,
  pickerOpen,
  onSelect,
  onTogglePicker,
  onClosePicker,
  onChooseColor,
  onToggleHidden,
}: {
  t: Translate;
  project: Project;
  child: boolean;
  selected: boolean;
  hidden: boolean;
  pickerOpen: boolean;
  onSelect: (projectId: string) => void;
  onTogglePicker: (projectId: string) => void;
  onClosePicker: () => void;
  onChooseColor: (projectId: string, color: string) => void;
  onToggleHidden: (projectId: string) => void;
}) {
  const dotRef = useRef<HTMLButtonElement>(null);
  const eyeLabel = hidden ? t("board.showChild", { name: project.name }) : t("board.hideChild", { name: project.name });
  return (
    <div
      className={`workspace-chip${selected ? " workspace-chip--active" : ""}${child ? " workspace-chip--child" : ""}${hidden ? " workspace-chip--hidden" : ""}`}
      data-project-id={project.id}
    >
      <button
        type="button"
        ref={dotRef}
        className="workspace-chip__dot"
        style={{ background: project.accent }}
        aria-label={t("board.workspaceColor", { name: project.name })}
        title={t("board.workspaceColor", { name: project.name })}
        aria-haspopup="dialog"
        aria-expanded={pickerOpen}
        onClick={() => onTogglePicker(project.id)}
      />
      <button type="button" className="workspace-chip__name" aria-pressed={selected} onClick={() => onSelect(project.id)}>
        {project.name}
      </button>
      {child && (
        <button type="button" className="workspace-chip__eye" aria-label={eyeLabel} title={eyeLabel} onClick={() => onToggleHidden(project.id)}>
          {hidden ? "◌" : "◉"}
        </button>
      )}
      {pickerOpen && (
        <Popover
          anchor={dotRef}
          onClose={onClosePicker}
          className="workspace-colors"
          role="dialog"
          aria-label={t("board.workspaceColor", { name: project.name })}
        >
          {WORKSPACE_COLORS.map((color) => {
            const label = t("board.setColor", { color: t(WORKSPACE_COLOR_NAME_KEYS[color]), name: project.name });
            const current = color.toLowerCase() === project.accent.toLowerCase();
            return (
              <button
                key={color}
                type="button"
                aria-pressed={current}
                aria-label={label}
                title={label}
                data-autofocus={current ? "" : undefined}
                className="workspace-colors__swatch"
                style={{ background: color }}
                onClick={() => onChooseColor(project.id, color)}
              />
            );
          })}
        </Popover>
      )}
    </div>
  );
}
