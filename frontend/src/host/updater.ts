import { invokeCommand } from "./invoke";
import { IpcChannel } from "./ipc-channel";
import { ResourceHandle } from "./resource";

export interface UpdaterOptions {
  headers?: HeadersInit;
  timeout?: number;
  proxy?: string;
  target?: string;
  allowDowngrades?: boolean;
}

export interface DownloadOptions {
  headers?: HeadersInit;
  timeout?: number;
}

export type DownloadEvent =
  | { event: "Started"; data: { contentLength?: number } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished" };

interface UpdateMetadata {
  rid: number;
  currentVersion: string;
  version: string;
  date?: string;
  body?: string;
  rawJson: Record<string, unknown>;
}

// Header maps travel as [name, value] pairs, normalised the way the browser does it
// (names lower-cased, repeated names combined).
function withNormalisedHeaders<T extends { headers?: HeadersInit }>(options: T | undefined): Record<string, unknown> {
  if (!options) return {};
  const { headers, ...rest } = options;
  if (headers === undefined) return { ...rest };
  return { ...rest, headers: Array.from(new Headers(headers).entries()) };
}

// An update that the updater found, held by the host as a resource.
export class AppUpdate extends ResourceHandle {
  readonly available = true;
  readonly currentVersion: string;
  readonly version: string;
  readonly date?: string;
  readonly body?: string;
  readonly rawJson: Record<string, unknown>;
  downloadedBytes?: ResourceHandle;

  constructor(metadata: UpdateMetadata) {
    super(metadata.rid);
    this.currentVersion = metadata.currentVersion;
    this.version = metadata.version;
    this.date = metadata.date;
    this.body = metadata.body;
    this.rawJson = metadata.rawJson;
  }

  async download(onEvent?: (event: DownloadEvent) => void, options?: DownloadOptions): Promise<void> {
    const channel = new IpcChannel<DownloadEvent>(onEvent);
    const bytesRid = await invokeCommand<number>("plugin:updater|download", {
      onEvent: channel,
      rid: this.rid,
      ...withNormalisedHeaders(options),
    });
    this.downloadedBytes = new ResourceHandle(bytesRid);
  }

  async install(): Promise<void> {
    if (!this.downloadedBytes) throw new Error("Update.install called before Update.download");
    await invokeCommand("plugin:updater|install", { updateRid: this.rid, bytesRid: this.downloadedBytes.rid });
    this.downloadedBytes = undefined;
  }

  async downloadAndInstall(onEvent?: (event: DownloadEvent) => void, options?: DownloadOptions): Promise<void> {
    const channel = new IpcChannel<DownloadEvent>(onEvent);
    await invokeCommand("plugin:updater|download_and_install", {
      onEvent: channel,
      rid: this.rid,
      ...withNormalisedHeaders(options),
    });
  }

  override async close(): Promise<void> {
    await this.downloadedBytes?.close();
    await super.close();
  }
}

// Asks the updater for a newer release: the update, or null when there is none.
export async function checkForUpdate(options?: UpdaterOptions): Promise<AppUpdate | null> {
  const metadata = await invokeCommand<UpdateMetadata | null>("plugin:updater|check", withNormalisedHeaders(options));
  return metadata ? new AppUpdate(metadata) : null;
}
