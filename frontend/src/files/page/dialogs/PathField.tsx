import { useId } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { pickFolder } from "../../hostCommands";

/** A folder path typed or chosen in the system's folder picker. */
export function PathField({
  label,
  hint,
  placeholder,
  value,
  onChange,
  autoFocus,
}: {
  label: string;
  hint: string;
  placeholder: string;
  value: string;
  onChange: (path: string) => void;
  autoFocus?: boolean;
}) {
  const { t } = useI18n();
  const id = useId();
  const browse = async () => {
    const chosen = await pickFolder(value);
    if (chosen) onChange(chosen);
  };
  return (
    <div className="fx-field">
      <label htmlFor={id}>{label}</label>
      <div className="fx-path">
        <input
          id={id}
          type="text"
          value={value}
          placeholder={placeholder}
          spellCheck={false}
          onChange={(event) => onChange(event.target.value)}
          {...(autoFocus ? { "data-autofocus": true } : {})}
        />
        <button type="button" className="fx-button fx-button--ghost" onClick={() => void browse()}>
          {t("files.x.browse")}
        </button>
      </div>
      <small className="fx-hint">{hint}</small>
    </div>
  );
}
