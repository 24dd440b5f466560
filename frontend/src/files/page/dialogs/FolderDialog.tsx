import { useMemo, useState } from "react";
import { DatePicker } from "../../../boards/DatePicker";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { folderWithDescendants } from "../../coverage";
import { fromDateInput, guessDeviceForPath, lastPathName, toDateInput } from "../../formats";
import type { FileFolderInput } from "../../repository";
import type { FileDevice, FileFolder } from "../../types";
import { DeviceSelect } from "./DeviceSelect";
import { FieldError, FilesDialogFrame } from "./FilesDialogFrame";
import { PathField } from "./PathField";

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
  const [path, setPath] = useState(folder?.path ?? "");
  const [name, setName] = useState(folder?.name ?? "");
  const [deviceId, setDeviceId] = useState(folder?.primaryDeviceId ?? (devices.find((d) => d.type === "Mac") ?? devices[0])?.id ?? "");
  const [parent, setParent] = useState(folder ? (folder.parentId ?? "") : (parentId ?? ""));
  const [date, setDate] = useState(toDateInput(folder?.lastModifiedAt));
  const [notes, setNotes] = useState(folder?.notes ?? "");
  const tags = folder?.tags.join(", ") ?? "";

  // A folder cannot sit inside itself or inside one of its own sub-folders.
  const parentChoices = useMemo(() => {
    const excluded = folder ? folderWithDescendants(folder.id, folders) : new Set<string>();
    return folders.filter((f) => !excluded.has(f.id));
  }, [folder, folders]);

  const changePath = (next: string) => {
    setPath(next);
    if (name.trim() === "") setName(lastPathName(next.trim()));
    if (!folder) {
      const guess = guessDeviceForPath(next, devices);
      if (guess) setDeviceId(guess.id);
    }
  };

  const submit = async () => {
    if (name.trim() === "" || !devices.some((d) => d.id === deviceId)) throw new FieldError(t("files.errorFolderRequired"));
    await onSave({
      id: folder?.id,
      parentId: parent || null,
      name,
      primaryDeviceId: deviceId,
      path,
      lastModifiedAt: fromDateInput(date),
      notes,
      tags: tags.split(","),
    });
  };

  return (
    <FilesDialogFrame
      title={t(folder ? "files.modal.editFolder" : "files.modal.newFolder")}
      subtitle={folder?.name}
      onClose={onClose}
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
        <input type="text" value={name} onChange={(event) => setName(event.target.value)} />
      </label>
      <DeviceSelect label={t("files.x.sourceDevice")} devices={devices} value={deviceId} onChange={setDeviceId} />
      <label>
        {t("files.field.parentFolder")}
        <select value={parent} onChange={(event) => setParent(event.target.value)}>
          <option value="">{t("files.none")}</option>
          {parentChoices.map((f) => (
            <option key={f.id} value={f.id}>
              {f.name}
            </option>
          ))}
        </select>
        <small className="fx-hint">{t("files.x.parentHint")}</small>
      </label>
      {path.trim() === "" && <DatePicker label={t("files.field.lastModified")} value={date} onChange={setDate} language={language} />}
      <label>
        {t("files.field.notes")}
        <textarea rows={2} value={notes} onChange={(event) => setNotes(event.target.value)} />
      </label>
    </FilesDialogFrame>
  );
}
