import { DatePicker } from "../../../shell/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { fromDateInput, guessDeviceForPath, toDateInput } from "../../formats";
import type { FileBackupInput } from "../../repository";
import { BACKUP_METHODS, BACKUP_TYPES, type BackupType, type FileBackup, type FileDevice, type FileFolder } from "../../types";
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

/** The backup as the form shows it; a new one goes to a NAS other than the folder's device, with no date until given. */
function backupForm(backup: FileBackup | null, folder: FileFolder, devices: readonly FileDevice[]) {
  const others = devices.filter((d) => d.id !== folder.primaryDeviceId);
  return {
    path: backup?.path ?? "",
    deviceId: backup?.destinationDeviceId ?? (others.find((d) => d.type === "NAS") ?? others[0])?.id ?? "",
    type: backup?.backupType ?? "Completo",
    method: backup?.method ?? "Manuale",
    status: backup?.status ?? "needs_update",
    date: toDateInput(backup?.lastBackupAt),
    notes: backup?.notes ?? "",
  };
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
  const draft = useFormDraft(backupForm(backup, folder, devices), backup?.id ?? null);
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const { path, deviceId, type, method, status, date, notes } = draft.values;

  const changePath = (next: string) => {
    const guess = backup ? undefined : guessDeviceForPath(next, devices);
    draft.set({ path: next, ...(guess && { deviceId: guess.id }) });
  };

  const submit = async () => {
    if (!devices.some((d) => d.id === draft.current().deviceId)) throw new FieldError(t("files.errorBackupRequired"));
    await draft.save((values) =>
      onSave({
        id: backup?.id,
        folderId: folder.id,
        destinationDeviceId: values.deviceId,
        backupType: values.type,
        method: values.method,
        path: values.path,
        notes: values.notes,
        status: values.status,
        lastBackupAt: fromDateInput(values.date),
      }),
    );
  };

  return (
    <FilesDialogFrame
      title={t(backup ? "files.modal.editBackup" : "files.modal.newBackup")}
      subtitle={t("files.x.backupOfTitle", { name: folder.name })}
      onClose={onClose}
      onCancel={guard.requestClose}
      hasChanges={draft.hasChanges}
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
      <DeviceSelect label={t("files.field.destinationDevice")} devices={devices} value={deviceId} onChange={(next) => draft.set({ deviceId: next })} />
      <Segmented label={t("files.field.backupType")} options={BACKUP_TYPES} value={type} text={(o) => backupTypeLabel(o, t)} onChange={(next) => draft.set({ type: next })} />
      <small className="fx-hint">{t(TYPE_HINT[type])}</small>
      <Segmented label={t("files.field.method")} options={BACKUP_METHODS} value={method} text={(o) => backupMethodLabel(o, t)} onChange={(next) => draft.set({ method: next })} />
      {path.trim() === "" && (
        <Segmented
          label={t("files.x.manualStatus")}
          options={["updated", "needs_update"] as const}
          value={status}
          text={(o) => t(o === "updated" ? "files.status.updated" : "files.status.needsUpdate")}
          onChange={(next) => draft.set({ status: next })}
        />
      )}
      <DatePicker label={t("files.field.lastBackup")} value={date} onChange={(next) => draft.set({ date: next })} language={language} />
      <label>
        {t("files.field.notes")}
        <textarea rows={2} value={notes} onChange={(event) => draft.set({ notes: event.target.value })} />
      </label>
      {guard.prompt}
    </FilesDialogFrame>
  );
}
