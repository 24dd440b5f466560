// Pictures of the app's window read from the X display, as the user sees it. The window's
// pixels are read after raising it (two windows of a test may overlap) and read again until
// two readings agree, so a paint still on its way to the display is waited for.
import { execFile } from "node:child_process";
import { promisify } from "node:util";

const run = promisify(execFile);

// The visible top-level window of process `pid` (the largest, should it have several).
async function windowOf(pid) {
  const { stdout } = await run("xdotool", ["search", "--onlyvisible", "--pid", String(pid)]);
  let best = null;
  for (const id of stdout.split(/\s+/).filter(Boolean)) {
    const geometry = await run("xdotool", ["getwindowgeometry", "--shell", id]).then(({ stdout: text }) => {
      const value = (key) => Number(new RegExp(`^${key}=(\\d+)`, "m").exec(text)?.[1] ?? 0);
      return value("WIDTH") * value("HEIGHT");
    });
    if (!best || geometry > best.area) best = { id, area: geometry };
  }
  if (!best) throw new Error(`no visible window of process ${pid} on display ${process.env.DISPLAY}`);
  return best.id;
}

async function readWindow(id) {
  const { stdout } = await run("import", ["-silent", "-window", id, "png:-"], { encoding: "buffer", maxBuffer: 256 << 20 });
  return stdout;
}

// PNG bytes of the window of process `pid`.
export async function pictureOfWindow(pid, { readings = 6, pause = 40 } = {}) {
  const id = await windowOf(pid);
  await run("xdotool", ["windowraise", id]);
  let previous = await readWindow(id);
  for (let i = 1; i < readings; i++) {
    await new Promise((resolve) => setTimeout(resolve, pause));
    const next = await readWindow(id);
    if (next.equals(previous)) return next;
    previous = next;
  }
  return previous;
}
