import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import type { FileDeviceInput } from "../../repository";
import type { DeviceType, FileDevice } from "../../types";
import { DeviceTypeIcon } from "../icons";
import { deviceTypeLabel } from "../labels";
import { FieldError, FilesDialogFrame } from "./FilesDialogFrame";

const TYPE_ORDER: DeviceType[] = ["Mac", "PC", "NAS", "SSD", "HDD", "USB", "Cloud", "Altro"];
const SWATCHES = ["#8fa6ff", "#5aa6ff", "#4fd1c5", "#7bd88f", "#f0c66a", "#ffb86b", "#ff7a90", "#b08cff", "#c9d1e0"];

const deviceForm = (device: FileDevice | null) => ({
  name: device?.name ?? "",
  type: device?.type ?? "NAS",
  color: device?.color ?? "#8fa6ff",
  notes: device?.notes ?? "",
});

export function DeviceDialog({
  device,
  onSave,
  onDelete,
  onClose,
}: {
  device: FileDevice | null;
  onSave: (device: FileDeviceInput) => Promise<string>;
  onDelete: (device: FileDevice) => void;
  onClose: () => void;
}) {
  const { t } = useI18n();
  const draft = useFormDraft(deviceForm(device), device?.id ?? null);
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const { name, type, color, notes } = draft.values;
  const custom = !SWATCHES.includes(color.toLowerCase());

  const submit = async () => {
    if (draft.current().name.trim() === "") throw new FieldError(t("files.errorDeviceRequired"));
    await draft.save((values) => onSave({ id: device?.id, ...values }));
  };

  return (
    <FilesDialogFrame
      title={t(device ? "files.modal.editDevice" : "files.modal.newDevice")}
      onClose={onClose}
      onCancel={guard.requestClose}
      hasChanges={draft.hasChanges}
      onSubmit={submit}
      onDelete={device ? () => onDelete(device) : undefined}
      errorFor={t("files.errorSaveDevice")}
    >
      <label>
        {t("files.field.name")}
        <input type="text" value={name} placeholder="NAS Casa" onChange={(event) => draft.set({ name: event.target.value })} data-autofocus />
      </label>
      <fieldset className="fx-fieldset">
        <legend>{t("files.field.type")}</legend>
        <div className="fx-type-grid">
          {TYPE_ORDER.map((option) => (
            <button
              key={option}
              type="button"
              className={`fx-type${option === type ? " is-active" : ""}`}
              aria-pressed={option === type}
              onClick={() => draft.set({ type: option })}
            >
              <DeviceTypeIcon type={option} />
              <span>{deviceTypeLabel(option, t)}</span>
            </button>
          ))}
        </div>
      </fieldset>
      <fieldset className="fx-fieldset">
        <legend>{t("files.field.color")}</legend>
        <div className="fx-swatches">
          {SWATCHES.map((swatch) => (
            <button
              key={swatch}
              type="button"
              className={`fx-swatch${swatch === color.toLowerCase() ? " is-active" : ""}`}
              style={{ background: swatch }}
              aria-label={swatch}
              aria-pressed={swatch === color.toLowerCase()}
              onClick={() => draft.set({ color: swatch })}
            />
          ))}
          <label className={`fx-swatch fx-swatch--custom${custom ? " is-active" : ""}`} title={t("files.x.customColor")}>
            +
            <input type="color" value={/^#[0-9a-f]{6}$/i.test(color) ? color : "#7f8da3"} aria-label={t("files.x.customColor")} onChange={(event) => draft.set({ color: event.target.value })} />
          </label>
        </div>
      </fieldset>
      <label>
        {t("files.field.notes")}
        <textarea rows={2} value={notes} onChange={(event) => draft.set({ notes: event.target.value })} />
      </label>
      {guard.prompt}
    </FilesDialogFrame>
  );
}
