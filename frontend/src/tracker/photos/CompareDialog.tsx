import { useEffect, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { TrackerImage } from "../model/types";
import { loadTrackerImages } from "../repository/images";
import { TrackerModal } from "../page/TrackerModal";
import { fullDate } from "../../shell/format";
import { newestFirst, photoChoiceLabel } from "./archive";
import { TrackerPhoto } from "./TrackerPhoto";

/** Two photos side by side, preset to the newest and the one before it. */
export function CompareDialog({ onClose }: { onClose: () => void }) {
  const { t, locale } = useI18n();
  const [photos, setPhotos] = useState<TrackerImage[] | null>(null);
  const [chosen, setChosen] = useState<[string, string]>(["", ""]);

  useEffect(() => {
    loadTrackerImages().then(
      (all) => {
        const sorted = newestFirst(all);
        setPhotos(sorted);
        setChosen([sorted[0]?.id ?? "", sorted[1]?.id ?? sorted[0]?.id ?? ""]);
      },
      (error: unknown) => {
        console.error("Loading the photos failed", error);
        setPhotos([]);
      },
    );
  }, []);

  return (
    <TrackerModal title={t("tracker.compare.title")} onClose={onClose} cardClassName="modal-card--wide tracker-compare">
      <div className="tracker-compare__sides">
        {([0, 1] as const).map((side) => {
          const photo = photos?.find((candidate) => candidate.id === chosen[side]);
          const name = side === 0 ? t("tracker.compare.left") : t("tracker.compare.right");
          return (
            <div key={side} className="tracker-compare__side">
              <select
                aria-label={name}
                value={chosen[side]}
                onChange={(event) => setChosen((current) => (side === 0 ? [event.target.value, current[1]] : [current[0], event.target.value]))}
              >
                <option value="">{t("tracker.compare.select")}</option>
                {(photos ?? []).map((candidate) => (
                  <option key={candidate.id} value={candidate.id}>
                    {photoChoiceLabel(locale, candidate)}
                  </option>
                ))}
              </select>
              {photo ? (
                <>
                  <TrackerPhoto src={photo.imageDataUrl} alt={fullDate(locale, photo.date)} className="tracker-compare__image" />
                  <p>{fullDate(locale, photo.date)}</p>
                </>
              ) : (
                <p className="empty-panel">{t("tracker.compare.select")}</p>
              )}
            </div>
          );
        })}
      </div>
    </TrackerModal>
  );
}
