// Names of the stored values in the interface language.
import type { Translate } from "../../shell/i18n/translator";
import type { BackupMethod, BackupType, DeviceType } from "../types";

export const deviceTypeLabel = (type: DeviceType, t: Translate) => (type === "Altro" ? t("files.deviceType.Altro") : type);

export function backupTypeLabel(type: BackupType, t: Translate): string {
  if (type === "Parziale") return t("files.type.partial");
  if (type === "Archivio storico") return t("files.type.archive");
  return t("files.type.full");
}

export const backupMethodLabel = (method: BackupMethod, t: Translate) => t(method === "Automatico" ? "files.method.automatic" : "files.method.manual");
