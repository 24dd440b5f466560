// Every Italian text file, as one chunk that `loadTexts` imports.
import type { DictionaryFiles } from "../dictionaryTypes";

const files: DictionaryFiles = import.meta.glob<{ default: Record<string, string> }>("../it/*.ts", { eager: true });
export default files;
