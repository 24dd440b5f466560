import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useDialogSave } from "../../shell/useDialogSave";
import { DialogFooter } from "../page/DialogFooter";
import { TrackerModal } from "../page/TrackerModal";
import { dateWith, formatNumber, shortDateTime } from "../../shell/format";
import { METRICS, metricShortKey, metricValue, type MeasurementEntry } from "./metrics";

/** Every row, newest first, with edit and a confirmed delete. */
export function ListMode({
  entries,
  onEdit,
  onDelete,
}: {
  entries: readonly MeasurementEntry[];
  onEdit: (entry: MeasurementEntry) => void;
  onDelete: (date: string) => Promise<void>;
}) {
  const { t, locale } = useI18n();
  const [confirm, setConfirm] = useState<string | null>(null);
  const { saving: deleting, failure, run } = useDialogSave(() => setConfirm(null));
  const medium = (date: string) => dateWith(locale, date, { dateStyle: "medium" });
  const updated = (time: string) => shortDateTime(locale, time);

  if (entries.length === 0) return <p className="empty-panel">{t("measurements.emptyList")}</p>;
  return (
    <>
      <ul className="measurements-list">
        {entries.map((entry) => (
          <li key={entry.date} data-date={entry.date}>
            <header>
              <strong>{medium(entry.date)}</strong>
              <span className="tracker-field__hint">{t("measurements.updated", { date: updated(entry.updatedAt) })}</span>
            </header>
            <dl>
              {METRICS.map((metric) => {
                const value = metricValue(entry, metric);
                return (
                  <div key={metric.key}>
                    <dt>{t(metricShortKey(metric.key))}</dt>
                    <dd>{value === null ? "n/d" : `${formatNumber(locale, value, 1)} cm`}</dd>
                  </div>
                );
              })}
            </dl>
            <div className="measurements-list__actions">
              <button type="button" className="btn-secondary" aria-label={t("measurements.edit", { date: medium(entry.date) })} onClick={() => onEdit(entry)}>
                {t("common.edit")}
              </button>
              <button type="button" className="btn-danger" aria-label={t("measurements.delete", { date: medium(entry.date) })} onClick={() => setConfirm(entry.date)}>
                {t("common.delete")}
              </button>
            </div>
          </li>
        ))}
      </ul>
      {confirm && (
        <TrackerModal title={t("measurements.deleteTitle")} onClose={() => setConfirm(null)} cardClassName="modal-card--confirm">
          <p>{t("measurements.deleteConfirm", { date: medium(confirm) })}</p>
          <DialogFooter failure={failure}>
            <button type="button" className="modal-button modal-button--neutral" onClick={() => setConfirm(null)}>
              {t("common.cancel")}
            </button>
            <button
              type="button"
              className="modal-button modal-button--danger"
              disabled={deleting}
              onClick={() => void run(() => onDelete(confirm))}
            >
              {deleting ? t("measurements.deleting") : t("common.delete")}
            </button>
          </DialogFooter>
        </TrackerModal>
      )}
    </>
  );
}
