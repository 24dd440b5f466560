import type { SqlDatabase } from "../../../host";
import { nowIso } from "../../clock";
import { insertRows, insertRowsIntoEmpty } from "../columns";

const SAMPLE_DEVICES = [
  { name: "MacBook Pro", type: "Mac", color: "#8fa6ff", notes: "Dispositivo principale di lavoro." },
  { name: "NAS Casa", type: "NAS", color: "#4fd37b", notes: "Backup locale in rete." },
  { name: "SSD Samsung 1TB", type: "SSD", color: "#f2b84b", notes: "Backup rapido esterno." },
  { name: "HDD Archivio", type: "HDD", color: "#a6abb8", notes: "Archivio storico offline." },
];

// The sample devices, folder and backups of a new database (none once it has a device).
export async function seedFileDevices(database: SqlDatabase): Promise<void> {
  const now = nowIso();
  const deviceIds = SAMPLE_DEVICES.map(() => crypto.randomUUID());
  const [mac, nas, ssd] = deviceIds;
  const placed = await insertRowsIntoEmpty(
    database,
    "file_devices",
    ["id", "name", "type", "color", "notes", "created_at", "updated_at"],
    SAMPLE_DEVICES.map((device, i) => [deviceIds[i], device.name, device.type, device.color, device.notes, now, now]),
  );
  if (!placed) return;
  const folder = crypto.randomUUID();
  await insertRows(
    database,
    "file_folders",
    ["id", "parent_id", "name", "primary_device_id", "path", "last_modified_at", "notes", "tags", "created_at", "updated_at"],
    [
      [
        folder,
        null,
        "Lavoro",
        mac,
        "/Users/utente/Documents/Lavoro",
        now,
        "Cartella principale con progetti e documenti operativi.",
        JSON.stringify(["lavoro", "documenti"]),
        now,
        now,
      ],
    ],
  );
  await insertRows(
    database,
    "file_backups",
    ["id", "folder_id", "destination_device_id", "backup_type", "method", "path", "last_backup_at", "notes", "status", "created_at", "updated_at"],
    [
      [crypto.randomUUID(), folder, nas, "Completo", "Automatico", "/backup/mac/lavoro", now, "Copia completa sul NAS.", "updated", now, now],
      [crypto.randomUUID(), folder, ssd, "Parziale", "Manuale", "/Lavoro_essenziale", now, "Solo documenti essenziali.", "needs_update", now, now],
    ],
  );
}
