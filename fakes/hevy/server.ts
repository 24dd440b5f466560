// A stand-in for the Hevy workout log's public API on 127.0.0.1: GET /v1/workouts answers the
// given workouts page by page ({page, page_count, workouts}) to a request with the right
// "api-key" header, and 401 Unauthorized to any other.
import { createServer, type IncomingHttpHeaders } from "node:http";
import type { AddressInfo } from "node:net";

export interface HevyFakeOptions {
  /** 0 (the default) picks a free port. */
  port?: number;
  apiKey: string;
  workouts?: unknown[];
}

export interface HevyFakeRequest {
  path: string;
  query: URLSearchParams;
  headers: IncomingHttpHeaders;
}

export interface HevyFake {
  origin: string;
  requests: HevyFakeRequest[];
  /** The log the fake serves from now on. */
  setWorkouts(workouts: unknown[]): void;
  close(): Promise<void>;
}

const PAGE_SIZE_LIMIT = 10;

export async function startHevyFake(options: HevyFakeOptions): Promise<HevyFake> {
  let workouts = options.workouts ?? [];
  const requests: HevyFakeRequest[] = [];
  const server = createServer((req, res) => {
    const url = new URL(req.url ?? "/", "http://127.0.0.1");
    requests.push({ path: url.pathname, query: url.searchParams, headers: req.headers });
    if (req.method !== "GET" || url.pathname !== "/v1/workouts") {
      res.writeHead(404, { "Content-Type": "text/plain" }).end("Not Found");
      return;
    }
    if (req.headers["api-key"] !== options.apiKey) {
      res.writeHead(401, { "Content-Type": "text/plain" }).end("Unauthorized");
      return;
    }
    const size = Math.min(PAGE_SIZE_LIMIT, Math.max(1, Number(url.searchParams.get("pageSize")) || PAGE_SIZE_LIMIT));
    const page = Math.max(1, Number(url.searchParams.get("page")) || 1);
    const pageCount = Math.max(1, Math.ceil(workouts.length / size));
    res.writeHead(200, { "Content-Type": "application/json" });
    res.end(JSON.stringify({ page, page_count: pageCount, workouts: workouts.slice((page - 1) * size, page * size) }));
  });
  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port ?? 0, "127.0.0.1", resolve);
  });
  const { port } = server.address() as AddressInfo;
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    setWorkouts(next) {
      workouts = next;
    },
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}

/** A log of `count` workouts, newest first as the service lists them, from a fixed start day. */
export function sampleHevyWorkouts(count: number, firstDay = "2026-01-05"): unknown[] {
  const exercises = [
    { title: "Bench Press (Barbell)", exercise_template_id: "79D0BB3A", base: 60 },
    { title: "Lat Pulldown - Close Grip (Cable)", exercise_template_id: "4E5257DE", base: 45 },
    { title: "Cable Rope Face Pull", exercise_template_id: "F00DCAFE", base: 20 },
  ];
  const start = Date.parse(`${firstDay}T07:30:00Z`);
  return Array.from({ length: count }, (_, index) => {
    const began = start + index * 2 * 86_400_000;
    return {
      id: `hevy-${String(index + 1).padStart(4, "0")}`,
      title: index % 2 === 0 ? "Push" : "Pull",
      start_time: new Date(began).toISOString(),
      end_time: new Date(began + 3_900_000).toISOString(),
      exercises: exercises.map((exercise, position) => ({
        index: position,
        title: exercise.title,
        exercise_template_id: exercise.exercise_template_id,
        sets: [0, 1, 2].map((set) => ({ index: set, type: set === 0 ? "warmup" : "normal", weight_kg: exercise.base + index + set * 2.5, reps: 10 - set })),
      })),
    };
  }).reverse();
}
