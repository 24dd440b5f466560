// The files module's records while the program runs.
import { createExternalStore } from "../shell/externalStore";
import { loadFilesData } from "./repository";
import { EMPTY_FILES_DATA, type FilesData } from "./types";

export interface FilesState {
  data: FilesData;
  loaded: boolean;
}

export const filesStore = createExternalStore<FilesState>(() => ({ data: EMPTY_FILES_DATA, loaded: false }));

export async function reloadFiles(): Promise<void> {
  filesStore.update({ data: await loadFilesData(), loaded: true });
}
