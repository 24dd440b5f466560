import { useState } from "react";
import { DatePicker } from "../../../boards/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { fromDateInput, guessDeviceForPath, toDateInput } from "../../formats";
import type { FileBackupInput } from "../../repository";
import { BACKUP_METHODS, BACKUP_TYPES, type BackupMethod, type BackupStatus, type BackupType, type FileBackup, type FileDevice, type FileFolder } from "../../types";
import { backupMethodLabel, backupTypeLabel } from "../labels";
import { DeviceSelect } from "./DeviceSelect";
import { FieldError, FilesDialogFrame } from "./FilesDialogFrame";
import { PathField } from "./PathField";

const TYPE_HINT: Record<BackupType, string> = {
  Completo: "files.x.typeHint.full",
  Parziale: "files.x.typeHint.partial",
  "Archivio storico": "files.x.typeHint.archive",
};

function Segmented<T extends string>({ label, options, value, text, onChange }: { label: string; options: readonly T[]; value: T; text: (option: T) => string; onChange: (option: T) => void }) {
  return (
    <fieldset className="fx-fieldset">
      <legend>{label}</legend>
      <div className="fx-segmented" role="group" aria-label={label}>
        {options.map((option) => (
          <button key={option} type="button" className={option === value ? "is-active" : ""} aria-pressed={option === value} onClick={() => onChange(option)}>
            {text(option)}
          </button>
        ))}
      </div>
    </fieldset>
  );
}

export function BackupDialog({
  backup,
  folder,
  devices,
  onSave,
  onDelete,
  onClose,
}: {
  backup: FileBackup | null;
  folder: FileFolder;
  devices: readonly FileDevice[];
  onSave: (backup: FileBackupInput) => Promise<string>;
  onDelete: (backup: FileBackup) => void;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  const others = devices.filter((d) => d.id !== folder.primaryDeviceId);
  const [path, setPath] = useState(backup?.path ?? "");
  const [deviceId, setDeviceId] = useState(backup?.destinationDeviceId ?? (others.find((d) => d.type === "NAS") ?? others[0])?.id ?? "");
  const [type, setType] = useState<BackupType>(backup?.backupType ?? "Completo");
  const [method, setMethod] = useState<BackupMethod>(backup?.method ?? "Manuale");
  const [status, setStatus] = useState<BackupStatus>(backup?.status ?? "needs_update");
  // A new backup has no date until the user gives the day of its last copy.
  const [date, setDate] = useState(toDateInput(backup?.lastBackupAt));
  const [notes, setNotes] = useState(backup?.notes ?? "");

  const changePath = (next: string) => {
    setPath(next);
    if (!backup) {
      const guess = guessDeviceForPath(next, devices);
      if (guess) setDeviceId(guess.id);
    }
  };

  const submit = async () => {
    if (!devices.some((d) => d.id === deviceId)) throw new FieldError(t("files.errorBackupRequired"));
    await onSave({
      id: backup?.id,
      folderId: folder.id,
      destinationDeviceId: deviceId,
      backupType: type,
      method,
      path,
      notes,
      status,
      lastBackupAt: fromDateInput(date),
    });
  };

  return (
    <FilesDialogFrame
      title={t(backup ? "files.modal.editBackup" : "files.modal.newBackup")}
      subtitle={t("files.x.backupOfTitle", { name: folder.name })}
      onClose={onClose}
      onSubmit={submit}
      onDelete={backup ? () => onDelete(backup) : undefined}
      errorFor={t("files.errorSaveBackup")}
    >
      <PathField
        label={t("files.field.backupPath")}
        hint={t("files.x.backupPathHint")}
        placeholder="/Volumes/NAS/Lavoro"
        value={path}
        onChange={changePath}
        autoFocus
      />
      <DeviceSelect label={t("files.field.destinationDevice")} devices={devices} value={deviceId} onChange={setDeviceId} />
      <Segmented label={t("files.field.backupType")} options={BACKUP_TYPES} value={type} text={(o) => backupTypeLabel(o, t)} onChange={setType} />
      <small className="fx-hint">{t(TYPE_HINT[type])}</small>
      <Segmented label={t("files.field.method")} options={BACKUP_METHODS} value={method} text={(o) => backupMethodLabel(o, t)} onChange={setMethod} />
      {path.trim() === "" && (
        <Segmented
          label={t("files.x.manualStatus")}
          options={["updated", "needs_update"] as const}
          value={status}
          text={(o) => t(o === "updated" ? "files.status.updated" : "files.status.needsUpdate")}
          onChange={setStatus}
        />
      )}
      <DatePicker label={t("files.field.lastBackup")} value={date} onChange={setDate} language={language} />
      <label>
        {t("files.field.notes")}
        <textarea rows={2} value={notes} onChange={(event) => setNotes(event.target.value)} />
      </label>
    </FilesDialogFrame>
  );
}
