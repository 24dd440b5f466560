// Tests see every text, as the window does once a module view has loaded them.
import { loadTexts } from "../shell/i18n/dictionaries";

await loadTexts("en");
