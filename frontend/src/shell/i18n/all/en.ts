// Every English text file, as one chunk that `loadTexts` imports.
import type { DictionaryFiles } from "../dictionaries";

const files: DictionaryFiles = import.meta.glob<{ default: Record<string, string> }>("../en/*.ts", { eager: true });
export default files;
