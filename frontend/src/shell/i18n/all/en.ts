// Every English text file, as one chunk that `loadTexts` imports.
import type { DictionaryFiles } from "../dictionaryTypes";

const files: DictionaryFiles = import.meta.glob<{ default: Record<string, string> }>("../en/*.ts", { eager: true });
export default files;
