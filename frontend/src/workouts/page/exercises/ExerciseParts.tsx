import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { equipmentLabel, muscleLabel } from "../labels";

/** An exercise's pictures, each named with its number. */
export function ExercisePictures({ urls, name }: { urls: readonly string[]; name: string }) {
  if (urls.length === 0) return null;
  return (
    <div className="workout-pictures">
      {urls.map((url, index) => (
        <img key={`${url}-${index}`} src={url} alt={`${name} — figura ${index + 1}`} loading="lazy" />
      ))}
    </div>
  );
}

/** Chips of the muscles (primary first) and of the equipment. */
export function MuscleChips({ muscles, equipment }: { muscles: readonly string[]; equipment: readonly string[] }) {
  const { language } = useI18n();
  return (
    <div className="workout-chips">
      {muscles.map((muscle, index) => (
        <span key={`m-${muscle}`} className={index === 0 ? "workout-chip workout-chip--primary" : "workout-chip"}>
          {muscleLabel(muscle, language)}
        </span>
      ))}
      {equipment.map((item) => (
        <span key={`e-${item}`} className="workout-chip workout-chip--equipment">
          {equipmentLabel(item, language)}
        </span>
      ))}
    </div>
  );
}
