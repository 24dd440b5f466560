// Scans of several folders, strictly one after another, with progress and cancellation.
import { errorText } from "../shell/errorText";
import type { FileFolder, FileScanResult } from "./types";

export interface ScanProgressState {
  folderId: string;
  folderName: string;
  files: number;
  phase: "source" | "backup";
  remaining: number;
}

export interface ScanRunSteps {
  scan: (folder: FileFolder) => Promise<FileScanResult>;
  /** Keeps the result and writes what it found into the records. */
  apply: (folder: FileFolder, result: FileScanResult) => Promise<void>;
  cancelRequested: () => boolean;
  setProgress: (progress: ScanProgressState | null) => void;
  /** A scan that failed for another reason than a cancel. */
  failed: (folder: FileFolder, error: unknown) => void;
}

/** Runs the scans in order; a cancel ends the run after the running scan stops. */
export async function runScans(folders: readonly FileFolder[], steps: ScanRunSteps): Promise<void> {
  try {
    for (let i = 0; i < folders.length; i++) {
      if (steps.cancelRequested()) return;
      const folder = folders[i];
      steps.setProgress({ folderId: folder.id, folderName: folder.name, files: 0, phase: "source", remaining: folders.length - i - 1 });
      try {
        const result = await steps.scan(folder);
        await steps.apply(folder, result);
      } catch (error) {
        if (errorText(error).includes("cancelled")) return;
        steps.failed(folder, error);
      }
    }
  } finally {
    steps.setProgress(null);
  }
}
