// Board records as the repositories load them.

export interface Project {
  id: string;
  name: string;
  description: string;
  parentProjectId: string | null;
  showInAllWorkspaces: boolean;
  accent: string;
  icon: string;
  status: string;
  createdAt: string;
}

export interface BoardColumn {
  id: string;
  projectId: string;
  name: string;
  color: string;
  icon: string;
  position: number;
}

export interface Task {
  id: string;
  projectId: string;
  columnId: string;
  title: string;
  notes: string;
  effort: string;
  lane: string;
  position: number;
  startDate: string | null;
  dueDate: string | null;
  timelineColor: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface ChecklistItem {
  id: string;
  taskId: string;
  label: string;
  completed: 0 | 1;
  dueDate: string | null;
  position: number;
  createdAt: string;
}

export interface BoardData {
  projects: Project[];
  columns: BoardColumn[];
  tasks: Task[];
  checklistItems: ChecklistItem[];
}

export const EMPTY_BOARD_DATA: BoardData = { projects: [], columns: [], tasks: [], checklistItems: [] };
