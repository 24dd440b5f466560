// @vitest-environment jsdom
// Two and three devices, each with its own host, database, keyring and clock, change the same
// rows through one reference service; whatever the order of their changes and runs, their
// clocks, a crash half-way or a long time offline, they end with the same rows, row by row,
// and nothing left to send. Where one change must win, the later one does.
import { describe, expect, it } from "vitest";
import { keyedDevice, pushesOf, runSyncOn, sql, type SyncDevice } from "../syncDeviceSteps";
import { loadSyncModules, setUpDeviceWorld } from "../syncWorld";

const context = setUpDeviceWorld(loadSyncModules);

const MODULES = { kanban: true, reading: true };
const SYNCED_TABLES = ["projects", "board_columns", "tasks", "task_checklist_items", "reading_items"];
const HOURS = 3_600_000;
const pause = () => new Promise((resolve) => setTimeout(resolve, 5));

interface Board {
  projectId: string;
  columnId: string;
  /** Four tasks, the second one with a checklist item. */
  tasks: string[];
}

interface Scene {
  a: SyncDevice;
  b: SyncDevice;
  c: SyncDevice | null;
  devices: SyncDevice[];
  board: Board;
}

/** Every synchronised row of the device, table by table, in key order. */
async function syncedRows(dev: SyncDevice): Promise<Record<string, unknown[]>> {
  const rows: Record<string, unknown[]> = {};
  for (const table of SYNCED_TABLES) rows[table] = await sql(dev, `SELECT * FROM ${table} ORDER BY id`);
  return rows;
}

const title = async (dev: SyncDevice, taskId: string) => (await sql<{ title: string }>(dev, "SELECT title FROM tasks WHERE id = $1", [taskId]))[0]?.title ?? null;

const editTask = (dev: SyncDevice, board: Board, taskId: string, text: string) =>
  dev.run(({ boards }) =>
    boards.updateTask({ taskId, title: text, notes: `${text} (note)`, effort: "Alta", columnId: board.columnId, startDate: null, dueDate: null, timelineColor: null }),
  );
const deleteTask = (dev: SyncDevice, taskId: string) => dev.run(({ boards }) => boards.deleteTask(taskId));
const createTasks = (dev: SyncDevice, board: Board, prefix: string, count: number) =>
  dev.run(async ({ boards }) => {
    const ids: string[] = [];
    for (let i = 0; i < count; i += 1) ids.push(await boards.createTask({ projectId: board.projectId, columnId: board.columnId, title: `${prefix} ${i}` }));
    return ids;
  });
const renameProject = (dev: SyncDevice, board: Board, name: string) =>
  dev.run(({ boards }) => boards.updateProject({ projectId: board.projectId, name, description: "", showInAllWorkspaces: true }));

async function seed(a: SyncDevice): Promise<Board> {
  return a.run(async ({ boards, data }) => {
    const projectId = await boards.createProject({ name: "Casa" });
    const database = await data.openRepositoryDatabase();
    const [column] = await database.select<{ id: string }>("SELECT id FROM board_columns WHERE project_id = $1 ORDER BY position", [projectId]);
    const tasks: string[] = [];
    for (const name of ["Bici", "Pane", "Tetto", "Cantina"]) tasks.push(await boards.createTask({ projectId, columnId: column.id, title: name }));
    await boards.createChecklistItem(tasks[1], "Lievito");
    await database.execute("INSERT INTO reading_items (id, title, category, status, created_at, updated_at) VALUES ('book-1', 'Il nome della rosa', 'Romanzo', 'toRead', $1, $1)", [
      data.nowIso(),
    ]);
    return { projectId, columnId: column.id, tasks };
  });
}

/** A seeds the board and syncs; the others join with the recovery code and sync. Clocks are set before anything. */
async function startScene(count: 2 | 3, clocks: number[] = []): Promise<Scene> {
  const withClock = (index: number) => (dev: SyncDevice) => dev.setClock(clocks[index] ?? 0);
  const a = await keyedDevice(context, "device-a", MODULES, undefined, withClock(0));
  const board = await seed(a.dev);
  expect(await runSyncOn(a.dev)).toBe(true);
  const others: SyncDevice[] = [];
  for (let index = 1; index < count; index += 1) {
    const other = await keyedDevice(context, `device-${"abc"[index]}`, MODULES, a.recoveryCode, withClock(index));
    expect(await runSyncOn(other.dev)).toBe(true);
    others.push(other.dev);
  }
  return { a: a.dev, b: others[0], c: others[1] ?? null, devices: [a.dev, ...others], board };
}

/** Every device syncs in turn until a whole round sends nothing. */
async function settle(devices: SyncDevice[]): Promise<void> {
  for (let round = 0; round < 4; round += 1) {
    let sent = 0;
    for (const dev of devices) {
      const before = pushesOf(dev).length;
      const ok = await runSyncOn(dev);
      const error = ok ? null : await dev.run(({ sync }) => sync.getSyncState().lastError);
      expect(ok, `${dev.name}, round ${round + 1}: ${error}`).toBe(true);
      sent += pushesOf(dev).length - before;
    }
    if (sent === 0) return;
  }
  throw new Error("the devices were still sending after four rounds");
}

/** A run on `dev` that its host's crash ends half-way (the run itself never finishes). */
async function crashDuring(dev: SyncDevice, when: (cmd: string, args: Record<string, unknown> | undefined) => boolean, afterAnswer: boolean): Promise<void> {
  const crashed = new Promise<void>((resolve) => {
    dev.onCall((cmd, args, answer) => {
      if (!when(cmd, args)) return answer;
      dev.onCall(null);
      const crash = () => dev.crash().then(resolve);
      if (!afterAnswer) {
        void crash();
        return answer;
      }
      return answer.then(() => crash().then(() => new Promise(() => {})));
    });
  });
  const run = runSyncOn(dev).catch(() => false);
  await crashed;
  // A run cut before an answer fails at once; let it end on the dead host, not on the next one.
  if (!afterAnswer) await run;
  await dev.restart();
}

/** The rows of `table` a call writes: one for a single statement, each of its statements for a batch. */
const appliedRowsOf = (table: string, cmd: string, args: Record<string, unknown> | undefined): number => {
  const writes = (query: unknown) => typeof query === "string" && query.startsWith(`INSERT INTO "${table}"`);
  if (cmd === "plugin:sql|execute") return writes(args?.query) ? 1 : 0;
  if (cmd === "plugin:sql|batch" && Array.isArray(args?.statements)) return (args.statements as { query?: unknown }[]).filter((statement) => writes(statement.query)).length;
  return 0;
};

/** Fires on the call that writes the n-th row of `table` (the write still unanswered). */
function nthApplyOf(n: number, table: string) {
  let seen = 0;
  return (cmd: string, args: Record<string, unknown> | undefined) => {
    const rows = appliedRowsOf(table, cmd, args);
    seen += rows;
    return rows > 0 && seen >= n && seen - rows < n;
  };
}
const isPush = (cmd: string, args: Record<string, unknown> | undefined) => cmd === "post_sync_request" && (args?.input as { endpoint?: string } | undefined)?.endpoint === "/sync/push";

/** Fires on the n-th call that `match` accepts. */
function nth(n: number, match: (cmd: string, args: Record<string, unknown> | undefined) => boolean) {
  let seen = 0;
  return (cmd: string, args: Record<string, unknown> | undefined) => match(cmd, args) && ++seen === n;
}

interface Case {
  name: string;
  devices?: 2 | 3;
  /** Each device's clock, from the real time, from the start. */
  clocks?: number[];
  act(scene: Scene): Promise<void>;
  /** What every device must hold at the end, besides being equal. */
  holds?(dev: SyncDevice, scene: Scene): Promise<void>;
}

async function editBoth(scene: Scene, first: SyncDevice, second: SyncDevice) {
  const task = scene.board.tasks[0];
  await editTask(scene.a, scene.board, task, "Bici (A)");
  await pause();
  await editTask(scene.b, scene.board, task, "Bici (B)");
  await pause();
  if (scene.c) await editTask(scene.c, scene.board, scene.board.tasks[2], "Tetto (C)");
  expect(await runSyncOn(first)).toBe(true);
  expect(await runSyncOn(second)).toBe(true);
}

/** One device edits the second task, the other deletes it; `editFirst` says which happens first. */
async function editAgainstDelete(scene: Scene, editFirst: boolean, editorSyncsFirst: boolean) {
  const [editor, deleter] = [scene.a, scene.b];
  const task = scene.board.tasks[1];
  const edit = () => editTask(editor, scene.board, task, "Pane (modificato)");
  if (editFirst) await edit();
  await pause();
  await deleteTask(deleter, task);
  await pause();
  if (!editFirst) await edit();
  for (const dev of editorSyncsFirst ? [editor, deleter] : [deleter, editor]) expect(await runSyncOn(dev)).toBe(true);
}

const cases: Case[] = [
  ...[true, false].map(
    (aFirst): Case => ({
      name: `the same row edited on both, ${aFirst ? "the earlier editor" : "the later editor"} syncing first, a third device editing another`,
      devices: 3,
      act: (scene) => (aFirst ? editBoth(scene, scene.a, scene.b) : editBoth(scene, scene.b, scene.a)),
      holds: async (dev, { board }) => {
        expect(await title(dev, board.tasks[0])).toBe("Bici (B)");
        expect(await title(dev, board.tasks[2])).toBe("Tetto (C)");
      },
    }),
  ),
  ...[
    [true, true],
    [true, false],
    [false, true],
    [false, false],
  ].map(
    ([editFirst, editorSyncsFirst]): Case => ({
      name: `${editFirst ? "an edit, then a deletion" : "a deletion, then an edit"} of the same row, the ${editorSyncsFirst ? "editor" : "deleter"} syncing first`,
      act: (scene) => editAgainstDelete(scene, editFirst, editorSyncsFirst),
      holds: async (dev, { board }) => {
        expect(await title(dev, board.tasks[1])).toBe(editFirst ? null : "Pane (modificato)");
      },
    }),
  ),
  {
    name: "older changes that reach the service after later ones are refused as stale, and the device takes the later ones",
    devices: 3,
    act: async ({ a, b, board }) => {
      await editTask(b, board, board.tasks[0], "Bici (B, prima)");
      await deleteTask(b, board.tasks[1]);
      await pause();
      await editTask(a, board, board.tasks[0], "Bici (A, dopo)");
      await editTask(a, board, board.tasks[1], "Pane (A, dopo)");
      // B's first push waits at the service while A pulls and pushes its later changes.
      const answers: { rowsStale?: number; stale?: { rowId: string }[] }[] = [];
      b.onCall((cmd, args, answer) => {
        if (isPush(cmd, args)) void answer.then((value) => answers.push(JSON.parse((value as { body: string }).body) as (typeof answers)[number]));
        return answer;
      });
      await context.world.client.hook("POST", "/faults", { path: "/api/v1/sync/push", delayMs: 4000, times: 1 });
      const running = runSyncOn(b);
      while (pushesOf(b).length === 0) await new Promise((resolve) => setTimeout(resolve, 10));
      expect(await runSyncOn(a)).toBe(true);
      expect(await running).toBe(true);
      expect(answers.map((answer) => answer.rowsStale ?? 0)).toEqual([1, 0]);
      expect(answers.flatMap((answer) => answer.stale ?? []).map((entry) => entry.rowId)).toEqual([board.tasks[0], board.tasks[1]]);
      expect(await title(b, board.tasks[0])).toBe("Bici (A, dopo)");
      expect(await title(b, board.tasks[1])).toBe("Pane (A, dopo)");
    },
    holds: async (dev, { board }) => {
      expect(await title(dev, board.tasks[0])).toBe("Bici (A, dopo)");
      expect(await title(dev, board.tasks[1])).toBe("Pane (A, dopo)");
    },
  },
  {
    name: "a device three hours behind from the start",
    clocks: [0, -3 * HOURS],
    act: async ({ a, b, board }) => {
      // B edits what it received: its edit is later, though its clock says three hours earlier.
      await editTask(b, board, board.tasks[0], "Bici (B, dopo)");
      // Edits neither saw: the times decide, and A's is later.
      await editTask(b, board, board.tasks[1], "Pane (B)");
      await editTask(a, board, board.tasks[1], "Pane (A)");
      await deleteTask(b, board.tasks[3]);
      await createTasks(b, board, "Nuova di B", 2);
      expect(await runSyncOn(b)).toBe(true);
      await editTask(a, board, board.tasks[2], "Tetto (A)");
    },
    holds: async (dev, { board }) => {
      expect(await title(dev, board.tasks[0])).toBe("Bici (B, dopo)");
      expect(await title(dev, board.tasks[1])).toBe("Pane (A)");
      expect(await title(dev, board.tasks[2])).toBe("Tetto (A)");
      expect(await title(dev, board.tasks[3])).toBeNull();
      expect(await sql(dev, "SELECT title FROM tasks WHERE title LIKE 'Nuova di B%' ORDER BY title")).toEqual([{ title: "Nuova di B 0" }, { title: "Nuova di B 1" }]);
    },
  },
  {
    name: "a device ahead, then set right",
    clocks: [3 * HOURS, 0],
    act: async ({ a, b, board }) => {
      await editTask(a, board, board.tasks[0], "Bici (avanti)");
      expect(await runSyncOn(a)).toBe(true);
      a.setClock(0);
      // Every later change still comes after the versions A made while ahead.
      await editTask(a, board, board.tasks[0], "Bici (ora giusta)");
      await deleteTask(a, board.tasks[2]);
      await editTask(b, board, board.tasks[1], "Pane (B)");
      await renameProject(a, board, "Casa (A)");
      expect(await runSyncOn(a)).toBe(true);
      expect(await runSyncOn(b)).toBe(true);
      await editTask(b, board, board.tasks[0], "Bici (B, ultima)");
    },
    holds: async (dev, { board }) => {
      expect(await title(dev, board.tasks[0])).toBe("Bici (B, ultima)");
      expect(await title(dev, board.tasks[1])).toBe("Pane (B)");
      expect(await title(dev, board.tasks[2])).toBeNull();
      expect(await sql(dev, "SELECT name FROM projects")).toEqual([{ name: "Casa (A)" }]);
    },
  },
  {
    name: "a workspace renamed after its first sync, then again on the other device",
    act: async ({ a, b, board }) => {
      await renameProject(a, board, "Casa al mare");
      expect(await runSyncOn(a)).toBe(true);
      expect(await runSyncOn(b)).toBe(true);
      expect(await sql(b, "SELECT name FROM projects")).toEqual([{ name: "Casa al mare" }]);
      await renameProject(b, board, "Casa in montagna");
    },
    holds: async (dev) => expect(await sql(dev, "SELECT name FROM projects")).toEqual([{ name: "Casa in montagna" }]),
  },
  {
    name: "a crash (kill -9) while a pull is being applied, then a restart",
    act: async ({ a, b, board }) => {
      for (const task of board.tasks) await editTask(a, board, task, "Cambiata da A");
      await createTasks(a, board, "Da A", 40);
      expect(await runSyncOn(a)).toBe(true);
      const before = await syncedRows(b);
      await crashDuring(b, nthApplyOf(10, "tasks"), false);
      // Nothing of the pull was kept: it is pulled again whole.
      expect(await syncedRows(b)).toEqual(before);
    },
    holds: async (dev) => expect(await sql(dev, "SELECT COUNT(*) AS count FROM tasks WHERE title LIKE 'Da A%'")).toEqual([{ count: 40 }]),
  },
  {
    name: "a crash (kill -9) after the service took a push batch the device had not recorded, then a restart",
    act: async ({ b, board }) => {
      await createTasks(b, board, "Da B", 120);
      await deleteTask(b, board.tasks[3]);
      await crashDuring(b, nth(2, isPush), true);
      await editTask(b, board, board.tasks[0], "Bici (dopo il riavvio)");
    },
    holds: async (dev, { board }) => {
      expect(await sql(dev, "SELECT COUNT(*) AS count FROM tasks WHERE title LIKE 'Da B%'")).toEqual([{ count: 120 }]);
      expect(await title(dev, board.tasks[0])).toBe("Bici (dopo il riavvio)");
      expect(await title(dev, board.tasks[3])).toBeNull();
    },
  },
  {
    name: "many edits while a sync is running",
    act: async ({ a, board }) => {
      const created = await createTasks(a, board, "Prima", 110);
      await context.world.client.hook("POST", "/faults", { path: "/api/v1/sync/push", delayMs: 250, times: 3 });
      const running = runSyncOn(a);
      const edits = [...created.slice(0, 20), ...board.tasks.slice(0, 2)];
      for (const [index, task] of edits.entries()) await editTask(a, board, task, `Durante ${index}`);
      await deleteTask(a, created[100]);
      await createTasks(a, board, "Durante, nuova", 5);
      expect(await running).toBe(true);
    },
    holds: async (dev, { board }) => {
      expect(await sql(dev, "SELECT COUNT(*) AS count FROM tasks WHERE title LIKE 'Durante%'")).toEqual([{ count: 27 }]);
      expect(await title(dev, board.tasks[1])).toBe("Durante 21");
      expect(await sql(dev, "SELECT COUNT(*) AS count FROM tasks WHERE title LIKE 'Prima%'")).toEqual([{ count: 89 }]);
    },
  },
  {
    name: "a device offline while hundreds of changes happen elsewhere",
    devices: 3,
    act: async ({ a, b, c, board }) => {
      await editTask(c!, board, board.tasks[0], "Bici (C, offline)");
      await pause();
      const created = await createTasks(a, board, "Da A", 150);
      expect(await runSyncOn(a)).toBe(true);
      expect(await runSyncOn(b)).toBe(true);
      for (const task of created.slice(0, 100)) await editTask(b, board, task, "Rivista da B");
      for (const task of created.slice(100, 150)) await deleteTask(b, task);
      await editTask(b, board, board.tasks[2], "Tetto (B)");
      await editTask(a, board, board.tasks[0], "Bici (A)");
      for (const dev of [a, b, a]) expect(await runSyncOn(dev)).toBe(true);
      await pause();
      await editTask(c!, board, board.tasks[1], "Pane (C, offline)");
      await deleteTask(c!, board.tasks[2]);
    },
    holds: async (dev, { board }) => {
      expect(await sql(dev, "SELECT COUNT(*) AS count FROM tasks WHERE title = 'Rivista da B'")).toEqual([{ count: 100 }]);
      expect(await sql(dev, "SELECT COUNT(*) AS count FROM tasks WHERE title LIKE 'Da A%'")).toEqual([{ count: 0 }]);
      expect(await title(dev, board.tasks[0])).toBe("Bici (A)");
      expect(await title(dev, board.tasks[1])).toBe("Pane (C, offline)");
      expect(await title(dev, board.tasks[2])).toBeNull();
    },
  },
];

describe("devices that change the same rows end equal", () => {
  it.each(cases.map((entry) => [entry.name, entry] as const))("%s", async (_name, entry) => {
    const scene = await startScene(entry.devices ?? 2, entry.clocks);
    await entry.act(scene);
    await settle(scene.devices);
    const [first, ...others] = scene.devices;
    const expected = await syncedRows(first);
    for (const dev of others) expect(await syncedRows(dev), `${dev.name} against ${first.name}`).toEqual(expected);
    for (const dev of scene.devices) {
      expect(await sql(dev, "SELECT table_name, row_id FROM sync_changes"), `${dev.name} has nothing left to send`).toEqual([]);
      await entry.holds?.(dev, scene);
    }
  });
});
