// drive.mjs HARNESS SOURCE COPY1 COPY2: runs scan_backup_folder through the real host and
// prints one JSON line: wall time, the scan's own duration, counts of the root.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

const [harness, source, copy1, copy2] = process.argv.slice(2);
const child = spawn(harness, [], { stdio: ['pipe', 'pipe', 'inherit'] });
const lines = createInterface({ input: child.stdout, crlfDelay: Infinity });
const started = process.hrtime.bigint();
let events = 0;
child.stdin.write(JSON.stringify({
  id: 1, cmd: 'scan_backup_folder',
  args: { folderId: 'bench', sourcePath: source, destinations: [{ backupId: 'c1', path: copy1 }, { backupId: 'c2', path: copy2 }] },
}) + '\n');
for await (const line of lines) {
  if (line.startsWith('{"event"')) { events++; continue; }
  const wallMs = Number(process.hrtime.bigint() - started) / 1e6;
  const answer = JSON.parse(line);
  if (answer.err) throw new Error(answer.err);
  const r = answer.ok;
  const dest = r.root.dest;
  console.log(JSON.stringify({
    wallMs: Math.round(wallMs), scanMs: r.durationMs, files: r.root.fileCount,
    copyFiles: r.destinations.map((d) => d.fileCount), events,
    missing: dest.map((d) => d.missing), outdated: dest.map((d) => d.outdated), extra: dest.map((d) => d.extra),
  }));
  break;
}
child.stdin.end();
child.kill();
