import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import {
  DndContext,
  DragOverlay,
  MeasuringStrategy,
  PointerSensor,
  closestCenter,
  getFirstCollision,
  pointerWithin,
  rectIntersection,
  useSensor,
  useSensors,
  type CollisionDetection,
  type DragEndEvent,
  type DragOverEvent,
  type DragStartEvent,
  type UniqueIdentifier,
} from "@dnd-kit/core";
import { createTranslator } from "../../shell/i18n/translator";
import { useScrollEdges } from "../../shell/useScrollEdges";
import type { BoardColumn, Task } from "../types";
import { BoardColumnView } from "./BoardColumnView";
import { dragAccessibility } from "./dragAnnouncements";
import { buildColumnOrders, columnOfTask, finishDrop, moveAcrossColumns, type ColumnOrders } from "./dragOrder";
import { TaskCardContent } from "./TaskCard";

export interface BoardViewProps {
  columns: readonly BoardColumn[];
  tasks: readonly Task[];
  selectedTaskId: string | null;
  projectNamesById: Readonly<Record<string, string>>;
  dragEnabled: boolean;
  canCreateTask: boolean;
  language: string;
  onSelectTask: (taskId: string) => void;
  onMoveTask: (taskId: string, columnId: string, index: number) => void;
  onCreateTask: (columnId: string) => void;
  onSetTaskPriority: (taskId: string, effort: string) => void;
  onAdvanceTask: (taskId: string) => void;
  onOpenArchive: () => void;
  /** Whether a task has a next phase to move to with ✓; every task has one when not given. */
  canAdvanceTask?: (task: Task) => boolean;
}

const DRAG_DISTANCE_PX = 6;
const CLICK_GUARD_MS = 180;
const SCROLL_STEP_PX = 340;
const DROP_ANIMATION = { duration: 220, easing: "cubic-bezier(0.2, 0.8, 0.3, 1)" };
const MEASURING = { droppable: { strategy: MeasuringStrategy.Always } };

const taskIdOf = (id: UniqueIdentifier | null | undefined): string | null =>
  typeof id === "string" && id.startsWith("task:") ? id.slice(5) : null;
const columnIdOf = (id: UniqueIdentifier | null | undefined): string | null =>
  typeof id === "string" && id.startsWith("column:") ? id.slice(7) : null;

/** The kanban board: a scrolling row of phases whose cards can be dragged between them. */
export function BoardView(props: BoardViewProps) {
  const { columns, tasks, dragEnabled, language, onMoveTask, onSelectTask } = props;
  const t = useMemo(() => createTranslator(language), [language]);
  const baseOrders = useMemo(() => buildColumnOrders(columns, tasks), [columns, tasks]);
  const tasksById = useMemo(() => new Map(tasks.map((task) => [task.id, task])), [tasks]);
  const [dragOrders, setDragOrders] = useState<ColumnOrders | null>(null);
  const [activeTaskId, setActiveTaskId] = useState<string | null>(null);
  const [openMenuTaskId, setOpenMenuTaskId] = useState<string | null>(null);
  const orders = dragOrders ?? baseOrders;
  const ordersRef = useRef(orders);
  ordersRef.current = orders;
  const initialOrders = useRef<ColumnOrders | null>(null);
  const startColumnId = useRef<string | null>(null);
  const lastOverId = useRef<UniqueIdentifier | null>(null);
  const justMoved = useRef(false);
  const ignoreClicksUntil = useRef(0);
  const rowRef = useRef<HTMLDivElement>(null);
  const edges = useScrollEdges(rowRef);

  // New data ends any copy made for a drag.
  useEffect(() => {
    setDragOrders(null);
  }, [tasks]);

  useEffect(() => {
    if (!justMoved.current) return undefined;
    const frame = requestAnimationFrame(() => {
      justMoved.current = false;
    });
    return () => cancelAnimationFrame(frame);
  }, [dragOrders]);

  // An open priority menu closes on a press elsewhere or on Escape.
  useEffect(() => {
    if (openMenuTaskId === null) return undefined;
    const onPointerDown = (event: PointerEvent) => {
      if (!(event.target instanceof Element) || !event.target.closest(".priority-menu-anchor")) setOpenMenuTaskId(null);
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      setOpenMenuTaskId(null);
    };
    document.addEventListener("pointerdown", onPointerDown);
    document.addEventListener("keydown", onKeyDown);
    return () => {
      document.removeEventListener("pointerdown", onPointerDown);
      document.removeEventListener("keydown", onKeyDown);
    };
  }, [openMenuTaskId]);

  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: DRAG_DISTANCE_PX } }));

  const collisionDetection: CollisionDetection = useCallback(
    (args) => {
      const underPointer = pointerWithin(args);
      const hits = underPointer.length > 0 ? underPointer : rectIntersection(args);
      let overId = getFirstCollision(hits, "id");
      if (overId != null) {
        const columnId = columnIdOf(overId);
        const cards = columnId === null ? [] : (ordersRef.current[columnId] ?? []);
        if (cards.length > 0) {
          const inColumn = new Set(cards.map((id) => `task:${id}`));
          const closest = closestCenter({
            ...args,
            droppableContainers: args.droppableContainers.filter((container) => inColumn.has(String(container.id))),
          });
          overId = closest[0]?.id ?? overId;
        }
        lastOverId.current = overId;
        return [{ id: overId }];
      }
      if (justMoved.current) lastOverId.current = args.active.id;
      return lastOverId.current != null ? [{ id: lastOverId.current }] : [];
    },
    [],
  );

  const onDragStart = ({ active }: DragStartEvent) => {
    const taskId = taskIdOf(active.id);
    if (!taskId) return;
    ignoreClicksUntil.current = Date.now() + CLICK_GUARD_MS;
    initialOrders.current = baseOrders;
    startColumnId.current = columnOfTask(baseOrders, taskId);
    setDragOrders(baseOrders);
    setActiveTaskId(taskId);
    setOpenMenuTaskId(null);
  };

  const overColumn = (overId: UniqueIdentifier | undefined, current: ColumnOrders): string | null => {
    const columnId = columnIdOf(overId);
    if (columnId !== null) return columnId;
    const overTask = taskIdOf(overId);
    return overTask === null ? null : columnOfTask(current, overTask);
  };

  const onDragOver = ({ active, over }: DragOverEvent) => {
    const taskId = taskIdOf(active.id);
    if (!taskId || !over) return;
    const current = ordersRef.current;
    const target = overColumn(over.id, current);
    const source = columnOfTask(current, taskId);
    if (target === null || source === null || target === source) return;
    const translated = active.rect.current.translated;
    const below = translated !== null && translated.top > over.rect.top + over.rect.height / 2;
    justMoved.current = true;
    setDragOrders(moveAcrossColumns(current, taskId, target, taskIdOf(over.id), below));
  };

  const endDrag = () => {
    ignoreClicksUntil.current = Date.now() + CLICK_GUARD_MS;
    setActiveTaskId(null);
    lastOverId.current = null;
    initialOrders.current = null;
  };

  const onDragEnd = ({ active, over }: DragEndEvent) => {
    const taskId = taskIdOf(active.id);
    const initial = initialOrders.current;
    endDrag();
    if (!taskId || !initial || !over) {
      setDragOrders(null);
      return;
    }
    const result = finishDrop(ordersRef.current, initial, taskId, taskIdOf(over.id));
    if (!result.move) {
      setDragOrders(null);
      return;
    }
    setDragOrders(result.orders);
    onMoveTask(taskId, result.move.columnId, result.move.index);
  };

  const onDragCancel = () => {
    endDrag();
    setDragOrders(null);
  };

  const selectTask = useCallback(
    (taskId: string) => {
      if (Date.now() < ignoreClicksUntil.current) return;
      onSelectTask(taskId);
    },
    [onSelectTask],
  );
  const toggleMenu = useCallback((taskId: string) => setOpenMenuTaskId((open) => (open === taskId ? null : taskId)), []);
  const { onSetTaskPriority } = props;
  const setPriority = useCallback(
    (taskId: string, effort: string) => {
      setOpenMenuTaskId(null);
      onSetTaskPriority(taskId, effort);
    },
    [onSetTaskPriority],
  );

  const accessibility = useMemo(() => {
    const columnName = (columnId: string | null) => columns.find((column) => column.id === columnId)?.name ?? null;
    return dragAccessibility(t, {
      taskTitle: (dragId) => tasksById.get(taskIdOf(dragId) ?? "")?.title ?? null,
      targetPhase: (dropId) => {
        const taskId = taskIdOf(dropId);
        return columnName(taskId === null ? columnIdOf(dropId) : columnOfTask(ordersRef.current, taskId));
      },
      currentPhase: (dragId) => columnName(columnOfTask(ordersRef.current, taskIdOf(dragId) ?? "")),
      startPhase: () => columnName(startColumnId.current),
    });
  }, [t, columns, tasksById]);

  const columnTasks = useMemo(() => {
    const byColumn: Record<string, Task[]> = {};
    for (const column of columns) {
      byColumn[column.id] = (orders[column.id] ?? [])
        .map((id) => tasksById.get(id))
        .filter((task): task is Task => task !== undefined);
    }
    return byColumn;
  }, [columns, orders, tasksById]);
  const highlightedColumn = activeTaskId === null ? null : columnOfTask(orders, activeTaskId);
  const activeTask = activeTaskId === null ? undefined : tasksById.get(activeTaskId);
  const scrollBy = (delta: number) => rowRef.current?.scrollBy({ left: delta, behavior: "smooth" });

  return (
    <div className="board-view">
      <button
        type="button"
        className="board-view__scroll board-view__scroll--left"
        aria-label={t("board.scrollLeft")}
        aria-disabled={edges.atStart}
        onClick={() => !edges.atStart && scrollBy(-SCROLL_STEP_PX)}
      >
        ‹
      </button>
      <DndContext
        sensors={sensors}
        collisionDetection={collisionDetection}
        measuring={MEASURING}
        onDragStart={onDragStart}
        onDragOver={onDragOver}
        onDragEnd={onDragEnd}
        onDragCancel={onDragCancel}
        accessibility={accessibility}
      >
        <div className="board-view__columns" ref={rowRef}>
          {columns.map((column) => (
            <BoardColumnView
              key={column.id}
              column={column}
              tasks={columnTasks[column.id]}
              highlighted={highlightedColumn === column.id}
              dragEnabled={dragEnabled}
              canCreateTask={props.canCreateTask}
              selectedTaskId={props.selectedTaskId}
              openMenuTaskId={openMenuTaskId}
              projectNamesById={props.projectNamesById}
              t={t}
              onSelectTask={selectTask}
              onToggleMenu={toggleMenu}
              onSetTaskPriority={setPriority}
              onAdvanceTask={props.onAdvanceTask}
              canAdvanceTask={props.canAdvanceTask}
              onCreateTask={props.onCreateTask}
              onOpenArchive={props.onOpenArchive}
            />
          ))}
        </div>
        <DragOverlay zIndex={1200} dropAnimation={DROP_ANIMATION}>
          {activeTask ? (
            <div className="task-card task-card--overlay">
              <TaskCardContent
                task={activeTask}
                workspaceName={props.projectNamesById[activeTask.projectId]}
                menuOpen={false}
                t={t}
                onToggleMenu={() => {}}
                onSetPriority={() => {}}
                onAdvance={() => {}}
                canAdvance={props.canAdvanceTask?.(activeTask) ?? true}
              />
            </div>
          ) : null}
        </DragOverlay>
      </DndContext>
      <button
        type="button"
        className="board-view__scroll board-view__scroll--right"
        aria-label={t("board.scrollRight")}
        aria-disabled={edges.atEnd}
        onClick={() => !edges.atEnd && scrollBy(SCROLL_STEP_PX)}
      >
        ›
      </button>
    </div>
  );
}
