import { useI18n } from "../../shell/i18n/LanguageProvider";
import { SYMPTOMS } from "../model/symptoms";
import type { SymptomEntry } from "../model/types";
import { MAX_SYMPTOMS_PER_DAY, SYMPTOM_NOTE_MAX_LENGTH } from "../repository/symptoms";
import { SymptomIcon } from "../icons/SymptomIcon";
import { useDraftDialog } from "../../shell/useDraftDialog";
import { DialogFooter } from "../page/DialogFooter";
import { TrackerModal } from "../page/TrackerModal";
import type { TrackerActions } from "../page/trackerActions";
import { toggleSymptom, type ChosenSymptom } from "./symptomChoice";

type Slots = Record<"s0" | "s1" | "s2", ChosenSymptom | null>;
const slotsOf = (list: readonly ChosenSymptom[]): Slots => ({
  s0: list.find((entry) => entry.slot === 0) ?? null,
  s1: list.find((entry) => entry.slot === 1) ?? null,
  s2: list.find((entry) => entry.slot === 2) ?? null,
});
const chosenOf = (slots: Slots): ChosenSymptom[] => [slots.s0, slots.s1, slots.s2].filter((entry): entry is ChosenSymptom => entry !== null);

/** Up to three symptoms of the day, each with an intensity from 1 to 5 and a short note. */
export function SymptomsDialog({
  date,
  title,
  stored,
  actions,
  onClose,
}: {
  date: string;
  title: string;
  stored: readonly SymptomEntry[];
  actions: TrackerActions;
  onClose: () => void;
}) {
  const { t } = useI18n();
  // One field per slot: a change made elsewhere to another slot shows beside what is typed here.
  const form = useDraftDialog(slotsOf(stored.map(({ slot, symptomKey, intensity, note }) => ({ slot, symptomKey, intensity, note }))), date, onClose);
  const chosen = chosenOf(form.values);
  const { saving, failure } = form;
  const setChosen = (change: (list: ChosenSymptom[]) => ChosenSymptom[]) => form.set((values) => slotsOf(change(chosenOf(values))));
  const full = chosen.length >= MAX_SYMPTOMS_PER_DAY;
  const nameOf = (key: string) => t(SYMPTOMS.find((symptom) => symptom.key === key)?.textKey ?? "tracker.symptom.other");
  const patch = (slot: number, change: Partial<ChosenSymptom>) =>
    setChosen((list) => list.map((entry) => (entry.slot === slot ? { ...entry, ...change } : entry)));

  const save = () => form.save((values) => actions.saveSymptoms(date, chosenOf(values)));

  return (
    <TrackerModal title={t("tracker.wellbeing.title")} eyebrow={title} onClose={form.requestClose} cardClassName="tracker-symptoms">
      <p className="tracker-modal__hint">{t("tracker.wellbeing.subtitle")}</p>
      <div className="tracker-symptoms__grid">
        {SYMPTOMS.map((symptom) => {
          const selected = chosen.some((entry) => entry.symptomKey === symptom.key);
          return (
            <button
              key={symptom.key}
              type="button"
              className={`tracker-symptom${selected ? " is-selected" : ""}`}
              aria-pressed={selected}
              disabled={!selected && full}
              onClick={() => setChosen((list) => toggleSymptom(list, symptom.key))}
            >
              <SymptomIcon symptomKey={symptom.key} />
              <span>{t(symptom.textKey)}</span>
            </button>
          );
        })}
      </div>
      {chosen.map((entry) => (
        <div key={entry.slot} className="tracker-symptoms__chosen">
          <strong>{nameOf(entry.symptomKey)}</strong>
          <div className="tracker-intensity" role="group" aria-label={nameOf(entry.symptomKey)}>
            {[1, 2, 3, 4, 5].map((value) => (
              <button
                key={value}
                type="button"
                aria-pressed={entry.intensity === value}
                aria-label={t("tracker.wellbeing.intensity", { name: nameOf(entry.symptomKey), value })}
                onClick={() => patch(entry.slot, { intensity: value })}
              >
                {value}
              </button>
            ))}
          </div>
          <input
            type="text"
            value={entry.note}
            maxLength={SYMPTOM_NOTE_MAX_LENGTH}
            placeholder={t("tracker.wellbeing.notePlaceholder")}
            aria-label={`${nameOf(entry.symptomKey)} · ${t("tracker.wellbeing.notePlaceholder")}`}
            onChange={(event) => patch(entry.slot, { note: event.target.value })}
          />
        </div>
      ))}
      <DialogFooter failure={failure}>
        <button type="button" className="modal-button modal-button--neutral" onClick={form.requestClose}>
          {t("common.cancel")}
        </button>
        <button type="button" className="modal-button" disabled={saving} onClick={() => void save()}>
          {saving ? t("common.saving") : t("common.save")}
        </button>
      </DialogFooter>
      {form.prompt}
    </TrackerModal>
  );
}
