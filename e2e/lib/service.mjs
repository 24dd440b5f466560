// The reference service in a child process on the test build's service port, with a small
// client of its API and test hooks.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const SERVICE_PORT = Number(process.env.KELVARA_TEST_PORT_BASE ?? 27810) + 1;
const origin = `http://127.0.0.1:${SERVICE_PORT}`;

async function send(method, url, body, token) {
  const headers = { "Content-Type": "application/json", "X-Kelvara-Sync-Protocol": "2" };
  if (token) headers.Authorization = `Bearer ${token}`;
  const answer = await fetch(url, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  const text = await answer.text();
  return { status: answer.status, body: text ? JSON.parse(text) : null };
}

export class Service {
  constructor(child) {
    this.child = child;
  }

  call(method, apiPath, body, token) {
    return send(method, `${origin}/api/v1${apiPath}`, body, token);
  }

  async hook(method, hookPath, body) {
    const answer = await send(method, `${origin}/__test${hookPath}`, body);
    if (answer.status >= 400) throw new Error(`hook ${hookPath}: ${answer.status} ${JSON.stringify(answer.body)}`);
    return answer.body;
  }

  // Registers an adult account; resolves to the page's stored sign-in for it.
  async register(email) {
    const answer = await this.call("POST", "/auth/register", {
      email,
      password: "Segreta#2026",
      ageDeclaration: { band: "adult", source: "self_declared" },
      deviceId: "e2e-device",
      deviceName: "Kelvara • Linux",
      platform: "LINUX",
    });
    if (answer.status !== 200 && answer.status !== 201) throw new Error(`register: ${answer.status} ${JSON.stringify(answer.body)}`);
    const { accessToken, userId } = answer.body;
    return { accessToken, userId, accountEmail: email, lastValidatedAt: null, offlineGraceStartedAt: null };
  }

  stop() {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return Promise.resolve();
    return new Promise((resolve) => {
      this.child.once("exit", resolve);
      this.child.kill("SIGTERM");
    });
  }
}

// `args`: more options of the service's command line (fakes/service/main.ts).
export async function startService(args = []) {
  const child = spawn(path.join(root, "frontend/node_modules/.bin/tsx"), [path.join(root, "fakes/service/main.ts"), "--port", String(SERVICE_PORT), ...args], {
    cwd: path.join(root, "frontend"),
    stdio: ["ignore", "pipe", "inherit"],
  });
  await new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error("the reference service did not start")), 30000);
    child.once("exit", (code) => reject(new Error(`the reference service ended (${code})`)));
    child.stdout.on("data", (chunk) => {
      seen += chunk;
      if (seen.includes("listening")) {
        clearTimeout(timer);
        resolve();
      }
    });
  });
  child.stdout.resume();
  return new Service(child);
}
