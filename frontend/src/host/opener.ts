import { invokeCommand } from "./invoke";

// Opens an address with the system's default handler (or the named program).
export async function openUrl(url: string, openWith?: string): Promise<void> {
  await invokeCommand("plugin:opener|open_url", { url, with: openWith });
}

// Shows files or folders in the system file manager.
export async function revealItemInDir(path: string | readonly string[]): Promise<void> {
  const paths = typeof path === "string" ? [path] : [...path];
  await invokeCommand("plugin:opener|reveal_item_in_dir", { paths });
}
