import { TrackerModal } from "../page/TrackerModal";
import { setSectionVisibility, useTrackerState } from "../store/trackerStore";
import type { DaySection } from "../store/sectionVisibility";

const SECTIONS: readonly [DaySection, string][] = [
  ["weight", "Peso"],
  ["sport", "Sport"],
  ["habits", "Abitudini"],
  ["nutrition", "Alimentazione"],
  ["notes", "Note giornata"],
];

/** Which sections each day of the calendar shows; every change is kept at once. */
export function SectionsDialog({ onClose }: { onClose: () => void }) {
  const { sectionVisibility } = useTrackerState();
  return (
    <TrackerModal title="Sezioni visibili" onClose={onClose} cardClassName="tracker-sections">
      <ul className="tracker-list">
        {SECTIONS.map(([section, label]) => (
          <li key={section}>
            <span>
              <strong>{label}</strong>
              <span className="tracker-field__hint">{sectionVisibility[section] ? "Mostrata in ogni giorno del tracker" : "Nascosta nella vista Calendario"}</span>
            </span>
            <label className="tracker-switch">
              <input
                type="checkbox"
                checked={sectionVisibility[section]}
                onChange={(event) => setSectionVisibility({ ...sectionVisibility, [section]: event.target.checked })}
              />
              <span>Mostra</span>
            </label>
          </li>
        ))}
      </ul>
    </TrackerModal>
  );
}
