import { useMemo } from "react";
import { DatePicker } from "../../../shell/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { folderWithDescendants } from "../../coverage";
import { fromDateInput, guessDeviceForPath, lastPathName, toDateInput } from "../../formats";
import type { FileFolderInput } from "../../repository";
import type { FileDevice, FileFolder } from "../../types";
import { DeviceSelect } from "./DeviceSelect";
import { FieldError, FilesDialogFrame } from "./FilesDialogFrame";
import { PathField } from "./PathField";

/** The folder as the form shows it; a new one starts on the first Mac (else the first device). */
const folderForm = (folder: FileFolder | null, parentId: string | null, devices: readonly FileDevice[]) => ({
  path: folder?.path ?? "",
  name: folder?.name ?? "",
  deviceId: folder?.primaryDeviceId ?? (devices.find((d) => d.type === "Mac") ?? devices[0])?.id ?? "",
  parent: folder ? (folder.parentId ?? "") : (parentId ?? ""),
  date: toDateInput(folder?.lastModifiedAt),
  notes: folder?.notes ?? "",
});

export function FolderDialog({
  folder,
  parentId,
  devices,
  folders,
  onSave,
  onDelete,
  onClose,
}: {
  folder: FileFolder | null;
  parentId: string | null;
  devices: readonly FileDevice[];
  folders: readonly FileFolder[];
  onSave: (folder: FileFolderInput) => Promise<string>;
  onDelete: (folder: FileFolder) => void;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  const draft = useFormDraft(folderForm(folder, parentId, devices), folder?.id ?? null);
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const { path, name, deviceId, parent, date, notes } = draft.values;
  const tags = folder?.tags.join(", ") ?? "";

  // A folder cannot sit inside itself or inside one of its own sub-folders.
  const parentChoices = useMemo(() => {
    const excluded = folder ? folderWithDescendants(folder.id, folders) : new Set<string>();
    return folders.filter((f) => !excluded.has(f.id));
  }, [folder, folders]);

  const changePath = (next: string) =>
    draft.set((values) => {
      const guess = folder ? undefined : guessDeviceForPath(next, devices);
      return { path: next, ...(values.name.trim() === "" && { name: lastPathName(next.trim()) }), ...(guess && { deviceId: guess.id }) };
    });

  const submit = async () => {
    const form = draft.current();
    if (form.name.trim() === "" || !devices.some((d) => d.id === form.deviceId)) throw new FieldError(t("files.errorFolderRequired"));
    await draft.save((values) =>
      onSave({
        id: folder?.id,
        parentId: values.parent || null,
        name: values.name,
        primaryDeviceId: values.deviceId,
        path: values.path,
        lastModifiedAt: fromDateInput(values.date),
        notes: values.notes,
        tags: tags.split(","),
      }),
    );
  };

  return (
    <FilesDialogFrame
      title={t(folder ? "files.modal.editFolder" : "files.modal.newFolder")}
      subtitle={folder?.name}
      onClose={onClose}
      onCancel={guard.requestClose}
      hasChanges={draft.hasChanges}
      onSubmit={submit}
      onDelete={folder ? () => onDelete(folder) : undefined}
      errorFor={t("files.errorSaveFolder")}
    >
      <PathField
        label={t("files.x.sourcePath")}
        hint={t("files.x.sourcePathHint")}
        placeholder="~/Documents/Lavoro"
        value={path}
        onChange={changePath}
        autoFocus
      />
      <label>
        {t("files.field.name")}
        <input type="text" value={name} onChange={(event) => draft.set({ name: event.target.value })} />
      </label>
      <DeviceSelect label={t("files.x.sourceDevice")} devices={devices} value={deviceId} onChange={(next) => draft.set({ deviceId: next })} />
      <label>
        {t("files.field.parentFolder")}
        <select value={parent} onChange={(event) => draft.set({ parent: event.target.value })}>
          <option value="">{t("files.none")}</option>
          {parentChoices.map((f) => (
            <option key={f.id} value={f.id}>
              {f.name}
            </option>
          ))}
        </select>
        <small className="fx-hint">{t("files.x.parentHint")}</small>
      </label>
      {path.trim() === "" && <DatePicker label={t("files.field.lastModified")} value={date} onChange={(next) => draft.set({ date: next })} language={language} />}
      <label>
        {t("files.field.notes")}
        <textarea rows={2} value={notes} onChange={(event) => draft.set({ notes: event.target.value })} />
      </label>
      {guard.prompt}
    </FilesDialogFrame>
  );
}
