// A loopback HTTPS update server for tests: a throw-away certificate (trusted through the
// host's CA-file setting) and a throw-away minisign key pair that signs what it publishes.
// It serves the release manifest at "/latest.json" and the release at "/kelvara".
// Given a key folder (see scripts/test-update-keys) it uses the keys the test build trusts.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer, type Server } from "node:https";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

export interface Release {
  version: string;
  bytes: Buffer;
  // What the signature covers (default: `bytes`); give something else to serve a tampered file.
  signedBytes?: Buffer;
  notes?: string;
  pubDate?: string;
}

export interface UpdateServer {
  origin: string; // https://127.0.0.1:<port>
  manifestUrl: string;
  caFile: string; // the certificate to trust
  pubkey: string; // Base64 of the minisign public-key block, as the host's setting holds it
  // Harness options that point its updater here and install over `target`.
  harnessArgs(target: string): string[];
  publish(release: Release): void;
  close(): Promise<void>;
}

function platformKey(): string {
  return process.arch === "arm64" ? "linux-aarch64" : "linux-x86_64";
}

export interface UpdateServerOptions {
  port?: number; // default: any free port
  keyDir?: string; // cert.pem, key.pem, update.pub, update.key; default: made anew
}

export async function startUpdateServer(options: UpdateServerOptions = {}): Promise<UpdateServer> {
  const dir = mkdtempSync(join(tmpdir(), "kelvara-update-server-"));
  const file = (name: string) => join(dir, name);
  const keys = options.keyDir ?? dir;
  const key = (name: string) => join(keys, name);
  if (!options.keyDir) {
    execFileSync("openssl", [
      "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
      "-keyout", key("key.pem"), "-out", key("cert.pem"), "-days", "2", "-subj", "/CN=127.0.0.1",
      "-addext", "subjectAltName=IP:127.0.0.1", "-addext", "basicConstraints=critical,CA:TRUE",
    ], { stdio: "ignore" });
    execFileSync("minisign", ["-G", "-W", "-p", key("update.pub"), "-s", key("update.key")], { stdio: "ignore" });
  }
  const pubkey = readFileSync(key("update.pub")).toString("base64");

  let manifest = "{}";
  let served: Buffer = Buffer.alloc(0);
  const server: Server = createServer({ key: readFileSync(key("key.pem")), cert: readFileSync(key("cert.pem")) },
    (req, res) => {
      if (req.url === "/latest.json") {
        res.writeHead(200, { "Content-Type": "application/json" });
        res.end(manifest);
      } else if (req.url === "/kelvara") {
        res.writeHead(200, { "Content-Type": "application/octet-stream", "Content-Length": served.length });
        res.end(served);
      } else {
        res.writeHead(404).end();
      }
    });
  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port ?? 0, "127.0.0.1", resolve);
  });
  const origin = `https://127.0.0.1:${(server.address() as AddressInfo).port}`;

  return {
    origin,
    manifestUrl: `${origin}/latest.json`,
    caFile: key("cert.pem"),
    pubkey,
    harnessArgs: (target) => [
      "--update-endpoint", `${origin}/latest.json`, "--update-ca-file", key("cert.pem"),
      "--update-pubkey", pubkey, "--update-target", target,
    ],
    publish(release) {
      writeFileSync(file("release"), release.signedBytes ?? release.bytes);
      execFileSync("minisign", ["-S", "-s", key("update.key"), "-m", file("release"), "-x", file("release.minisig")], {
        stdio: "ignore",
      });
      const signature = readFileSync(file("release.minisig")).toString("base64");
      served = release.bytes;
      manifest = JSON.stringify({
        version: release.version,
        notes: release.notes ?? "",
        pub_date: release.pubDate ?? "2026-05-01T12:00:00Z",
        platforms: { [platformKey()]: { url: `${origin}/kelvara`, signature } },
      });
    },
    async close() {
      await new Promise<void>((resolve) => server.close(() => resolve()));
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
