import { invokeCommand } from "./invoke";

export interface OpenDialogOptions {
  title?: string;
  directory?: boolean;
  multiple?: boolean;
  defaultPath?: string;
  recursive?: boolean;
  canCreateDirectories?: boolean;
  filters?: { name: string; extensions: string[] }[];
}

// The native file or folder picker: the chosen path, a list when several may be
// chosen, or null when the user cancels.
export async function openDialog(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  Object.freeze(options);
  return invokeCommand<string | string[] | null>("plugin:dialog|open", { options });
}
