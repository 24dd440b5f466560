import {
  DndContext,
  KeyboardSensor,
  PointerSensor,
  closestCenter,
  useSensor,
  useSensors,
  type Announcements,
  type DragEndEvent,
  type Modifier,
  type UniqueIdentifier,
} from "@dnd-kit/core";
import { SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { useRef } from "react";
import { createClickGuard } from "../clickGuard";
import { moveHeaderEntry } from "../headerPreferences";
import { useI18n } from "../i18n/LanguageProvider";
import type { Translate } from "../i18n/translator";
import { HEADER_SECTIONS, isHeaderSectionId, type HeaderSectionId } from "../sections";
import { useShell } from "../ShellContext";
import { SettingsCard, SettingsSectionHeader } from "./SettingsCard";

const DRAG_DISTANCE_PX = 6;
const LABEL_KEYS = new Map<HeaderSectionId, string>(HEADER_SECTIONS.map((entry) => [entry.id, entry.labelKey]));
const verticalOnly: Modifier = ({ transform }) => ({ ...transform, x: 0 });

function PageRow({
  id,
  position,
  label,
  visible,
  t,
  onToggle,
}: {
  id: HeaderSectionId;
  position: number;
  label: string;
  visible: boolean;
  t: Translate;
  onToggle: (id: HeaderSectionId) => void;
}) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({ id });
  const className = ["settings-page-row", visible ? "is-visible" : "is-hidden", isDragging ? "is-dragging" : ""]
    .filter(Boolean)
    .join(" ");
  return (
    <li
      ref={setNodeRef}
      className={className}
      data-page={id}
      style={{ transform: CSS.Transform.toString(transform), transition }}
      onPointerDown={(event) => {
        listeners?.onPointerDown?.(event);
      }}
    >
      <button type="button" className="settings-page-row__toggle" aria-pressed={visible} onClick={() => onToggle(id)}>
        <span className="settings-page-row__position">{position}</span>
        <span className="settings-page-row__label">{label}</span>
        <span className="settings-page-row__state">{t(visible ? "settings.pages.visible" : "settings.pages.hidden")}</span>
      </button>
      <button
        type="button"
        ref={setActivatorNodeRef}
        className="settings-page-row__handle"
        {...attributes}
        aria-label={t("settings.pages.move", { name: label })}
        onKeyDown={(event) => {
          listeners?.onKeyDown?.(event);
        }}
      >
        <svg viewBox="0 0 16 16" width="16" height="16" aria-hidden="true" focusable="false">
          <path d="M5 3h.01M11 3h.01M5 8h.01M11 8h.01M5 13h.01M11 13h.01" stroke="currentColor" strokeWidth="2.6" strokeLinecap="round" />
        </svg>
      </button>
    </li>
  );
}

/** The header pages: a click shows or hides one, a drag moves it; each change is stored at once. */
export function CustomizeSection() {
  const { t } = useI18n();
  const shell = useShell();
  const guard = useRef(createClickGuard()).current;
  const dragging = useRef(false);
  const rows = shell.headerOrder.filter((id) => shell.builtHeaderEntries.has(id));
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: DRAG_DISTANCE_PX } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );

  const labelOf = (id: UniqueIdentifier) => (isHeaderSectionId(id) ? t(LABEL_KEYS.get(id) ?? id) : String(id));
  const positionOf = (id: UniqueIdentifier) => rows.indexOf(id as HeaderSectionId) + 1;
  const announcements: Announcements = {
    onDragStart: ({ active }) => t("settings.pages.dragStart", { name: labelOf(active.id), position: positionOf(active.id) }),
    onDragOver: ({ active, over }) =>
      over ? t("settings.pages.dragOver", { name: labelOf(active.id), position: positionOf(over.id) }) : undefined,
    onDragEnd: ({ active, over }) =>
      over
        ? t("settings.pages.dragEnd", { name: labelOf(active.id), position: positionOf(over.id) })
        : t("settings.pages.dragCancel", { name: labelOf(active.id) }),
    onDragCancel: ({ active }) => t("settings.pages.dragCancel", { name: labelOf(active.id) }),
  };

  const toggle = (id: HeaderSectionId) => {
    if (guard.blocks()) return;
    shell.setHeaderVisibility({ ...shell.headerVisibility, [id]: !shell.headerVisibility[id] });
  };

  const onDragStart = () => {
    dragging.current = true;
    guard.arm();
  };
  const onDragCancel = () => {
    dragging.current = false;
    guard.arm();
  };
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    dragging.current = false;
    guard.arm();
    if (!over || active.id === over.id || !isHeaderSectionId(active.id) || !isHeaderSectionId(over.id)) return;
    shell.setHeaderOrder(moveHeaderEntry(shell.headerOrder, active.id, over.id));
  };

  return (
    <>
      <SettingsSectionHeader eyebrow={t("settings.sidebar.customize")} title={t("settings.pages.title")} />
      <SettingsCard title={t("settings.pages.title")} description={t("settings.pages.description")}>
        <DndContext
          sensors={sensors}
          collisionDetection={closestCenter}
          modifiers={[verticalOnly]}
          accessibility={{ announcements, screenReaderInstructions: { draggable: t("settings.pages.dragInstructions") } }}
          onDragStart={onDragStart}
          onDragCancel={onDragCancel}
          onDragEnd={onDragEnd}
        >
          <SortableContext items={rows} strategy={verticalListSortingStrategy}>
            <ol
              className="settings-pages"
              onKeyDown={(event) => {
                // Escape during a keyboard drag cancels the drag, not the settings window.
                if (event.key === "Escape" && dragging.current) event.preventDefault();
              }}
            >
              {rows.map((id, index) => (
                <PageRow
                  key={id}
                  id={id}
                  position={index + 1}
                  label={labelOf(id)}
                  visible={shell.headerVisibility[id]}
                  t={t}
                  onToggle={toggle}
                />
              ))}
            </ol>
          </SortableContext>
        </DndContext>
      </SettingsCard>
    </>
  );
}
