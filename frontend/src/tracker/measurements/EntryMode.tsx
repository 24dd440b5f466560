import { useState } from "react";
import { DatePicker } from "../../shell/DatePicker";
import { BodySilhouette } from "../../shell/body/BodySilhouette";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { NumberField } from "../day/NumberField";
import { METRICS, isPaired, metricLabelKey, type MetricKey } from "./metrics";
import { changeText, setLinked, type MeasurementForm } from "./measurementForm";

/** The date, one card per metric (paired ones with the linked switch) and the body figure with its guide. */
export function EntryMode({
  date,
  form,
  saving,
  ready,
  failure,
  onDate,
  onForm,
  onSave,
}: {
  date: string;
  form: MeasurementForm;
  saving: boolean;
  /** False until the stored rows are in: saving waits for them. */
  ready: boolean;
  failure: string | null;
  onDate: (date: string) => void;
  onForm: (form: MeasurementForm) => void;
  onSave: () => void;
}) {
  const { t, language } = useI18n();
  const [zone, setZone] = useState<MetricKey | null>(null);
  const guide = zone ? { title: t(`measurements.zone.${zone}.title`), tip: t(`measurements.zone.${zone}.tip`) } : { title: t("measurements.guide.title"), tip: t("measurements.guide.tip") };

  return (
    <div className="measurements-entry">
      <aside className="measurements-entry__figure">
        <BodySilhouette activeZone={zone} />
        <div className="measurements-entry__guide" aria-live="polite">
          <h3>{guide.title}</h3>
          <p>{guide.tip}</p>
        </div>
      </aside>
      <form
        className="measurements-entry__form"
        onSubmit={(event) => {
          event.preventDefault();
          onSave();
        }}
      >
        <DatePicker label={t("measurements.date")} value={date} language={language} onChange={(value) => value && onDate(value)} />
        <div className="measurements-entry__cards">
          {METRICS.map((metric) => (
            <fieldset
              key={metric.key}
              className={`measurements-card${zone === metric.key ? " is-active" : ""}`}
              onMouseEnter={() => setZone(metric.key)}
              onMouseLeave={() => setZone((current) => (current === metric.key ? null : current))}
              onFocus={() => setZone(metric.key)}
              data-metric={metric.key}
            >
              <legend>{t(metricLabelKey(metric.key))}</legend>
              {isPaired(metric) ? (
                <>
                  <div className="measurements-card__pair">
                    <NumberField
                      label={`${t("measurements.left")} (cm)`}
                      field={`${t(metricLabelKey(metric.key))} · ${t("measurements.left")}`}
                      value={form.texts[metric.columns[0]]} onChange={(text) => onForm(changeText(form, metric.columns[0], text))} />
                    <NumberField
                      label={`${t("measurements.right")} (cm)`}
                      field={`${t(metricLabelKey(metric.key))} · ${t("measurements.right")}`}
                      value={form.texts[metric.columns[1]]}
                      disabled={Boolean(form.linked[metric.key])}
                      className={form.linked[metric.key] ? "is-linked" : ""}
                      onChange={(text) => onForm(changeText(form, metric.columns[1], text))}
                    />
                  </div>
                  <label className="measurements-card__sync">
                    <input type="checkbox" checked={Boolean(form.linked[metric.key])} onChange={(event) => onForm(setLinked(form, metric.key, event.target.checked))} />
                    <span>{t("measurements.sync")}</span>
                  </label>
                </>
              ) : (
                <NumberField label={`${t("measurements.value")} (cm)`} field={t(metricLabelKey(metric.key))} value={form.texts[metric.columns[0]]} onChange={(text) => onForm(changeText(form, metric.columns[0], text))} />
              )}
            </fieldset>
          ))}
        </div>
        {failure && (
          <p className="error-banner" role="alert">
            {failure}
          </p>
        )}
        <button type="submit" className="btn-primary measurements-entry__save" disabled={saving || !ready}>
          {saving ? t("measurements.saving") : t("measurements.save")}
        </button>
      </form>
    </div>
  );
}
