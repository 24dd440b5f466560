import { useI18n } from "../../../shell/i18n/LanguageProvider";

/** The options of one of the value lists; a stored value outside it shows as "not defined". */
export function ValueOptions({ list, current }: { list: ReadonlyArray<{ value: string; key: string }>; current?: string }) {
  const { t } = useI18n();
  return (
    <>
      {current !== undefined && current !== "" && !list.some((entry) => entry.value === current) && <option value={current}>{t("reading.undefined")}</option>}
      {list.map((entry) => (
        <option key={entry.value} value={entry.value}>
          {t(entry.key)}
        </option>
      ))}
    </>
  );
}
