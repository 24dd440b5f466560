// Names the shell knows the files module's loader by.
export const RELOAD_FILES = "reloadFiles";
export const RELOAD_FILES_FAILURE = "Non sono riuscito a caricare la mappa file.";
