// The files module's face: what the rest of the front end uses of it. Re-exports only.
export { BACKUP_TYPES, DEVICE_TYPES } from "./types";
