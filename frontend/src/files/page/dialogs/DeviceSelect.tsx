import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { FileDevice } from "../../types";

/** A labelled choice of the devices, with an empty first option. */
export function DeviceSelect({ label, devices, value, onChange }: { label: string; devices: readonly FileDevice[]; value: string; onChange: (id: string) => void }) {
  const { t } = useI18n();
  return (
    <label>
      {label}
      <select value={value} onChange={(event) => onChange(event.target.value)}>
        <option value="">{t("files.select")}</option>
        {devices.map((d) => (
          <option key={d.id} value={d.id}>
            {d.name}
          </option>
        ))}
      </select>
    </label>
  );
}
