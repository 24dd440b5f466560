import { useCallback, useEffect, useMemo, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { TrackerImage } from "../model/types";
import { loadTrackerImages, loadTrackerImagesBetween, periodRange } from "../repository";
import { useTrackerState } from "../store/trackerStore";
import { useTrackerActions } from "../page/trackerActions";
import { fullDate } from "../../shell/format";
import { AddPhotosDialog } from "./AddPhotosDialog";
import { archiveGroups, type ArchiveOrder } from "./archive";
import { CompareDialog } from "./CompareDialog";
import { PhotoPreview } from "./PhotoPreview";
import { TagChip, TrackerPhoto } from "./TrackerPhoto";

type Size = "small" | "large" | "xlarge";

/** The stored photos by date, with period, tag, order and size filters, preview, comparison and bulk adding. */
export default function PhotoArchive() {
  const { t, locale } = useI18n();
  const actions = useTrackerActions();
  const { year, month, imageTags } = useTrackerState();
  const [showAll, setShowAll] = useState(false);
  const [tagId, setTagId] = useState("");
  const [order, setOrder] = useState<ArchiveOrder>("newest");
  const [size, setSize] = useState<Size>("small");
  const [photos, setPhotos] = useState<TrackerImage[]>([]);
  const [dialog, setDialog] = useState<"compare" | "add" | null>(null);
  const [preview, setPreview] = useState<TrackerImage | null>(null);

  const reload = useCallback(() => {
    const { from, to } = periodRange(year, month);
    const load = showAll ? loadTrackerImages() : loadTrackerImagesBetween(from, to);
    load.then(setPhotos, (error: unknown) => console.error("Loading the photo archive failed", error));
  }, [year, month, showAll]);
  useEffect(reload, [reload, imageTags]);

  const groups = useMemo(() => archiveGroups(photos, imageTags, tagId, order), [photos, imageTags, tagId, order]);
  const tagOf = (photo: TrackerImage) => imageTags.find((tag) => tag.id === photo.tagId) ?? null;

  return (
    <div className="tracker-archive">
      <header className="tracker-archive__head">
        <div>
          <h2>{t("tracker.images.archiveTitle")}</h2>
          <p>{t("tracker.images.archiveDescription")}</p>
        </div>
        <div className="tracker-archive__actions">
          <button type="button" className="btn-secondary" onClick={() => setDialog("compare")}>
            {t("tracker.images.compare")}
          </button>
          <button type="button" className="btn-primary" onClick={() => setDialog("add")}>
            {t("tracker.images.add")}
          </button>
        </div>
      </header>
      <div className="tracker-archive__filters">
        <button type="button" className="btn-secondary" aria-pressed={showAll} onClick={() => setShowAll((all) => !all)}>
          {showAll ? t("tracker.images.viewPeriod") : t("tracker.images.viewAll")}
        </button>
        <select aria-label={t("tracker.images.allTags")} value={imageTags.some((tag) => tag.id === tagId) ? tagId : ""} onChange={(event) => setTagId(event.target.value)}>
          <option value="">{t("tracker.images.allTags")}</option>
          {imageTags.map((tag) => (
            <option key={tag.id} value={tag.id}>
              {tag.name}
            </option>
          ))}
        </select>
        <select aria-label={t("tracker.images.order")} value={order} onChange={(event) => setOrder(event.target.value as ArchiveOrder)}>
          <option value="newest">{t("tracker.images.newest")}</option>
          <option value="oldest">{t("tracker.images.oldest")}</option>
        </select>
        <select aria-label={t("tracker.images.size")} value={size} onChange={(event) => setSize(event.target.value as Size)}>
          <option value="small">{t("tracker.images.small")}</option>
          <option value="large">{t("tracker.images.large")}</option>
          <option value="xlarge">{t("tracker.images.xlarge")}</option>
        </select>
      </div>
      {groups.length === 0 ? (
        <div className="empty-panel tracker-archive__empty">
          <h3>{t("tracker.images.emptyTitle")}</h3>
          <p>{t("tracker.images.emptySubtitle")}</p>
        </div>
      ) : (
        <div className={`tracker-archive__dates tracker-archive__dates--${size}`}>
          {groups.map((group) => (
            <section key={group.date} className="tracker-archive__date" data-date={group.date}>
              <h3>
                {fullDate(locale, group.date)}
                <span>{group.photos.length === 1 ? t("tracker.images.countOne") : t("tracker.images.countMany", { count: group.photos.length })}</span>
              </h3>
              <div className="tracker-archive__photos">
                {group.photos.map((photo) => {
                  const tag = tagOf(photo);
                  return (
                    <button key={photo.id} type="button" className="tracker-archive__photo" aria-label={t("tracker.images.open", { date: fullDate(locale, photo.date) })} onClick={() => setPreview(photo)}>
                      <TrackerPhoto src={photo.imageDataUrl} alt="" />
                      <TagChip name={tag?.name ?? null} color={tag?.color ?? null} />
                    </button>
                  );
                })}
              </div>
            </section>
          ))}
        </div>
      )}
      {preview && <PhotoPreview photo={preview} tags={imageTags} actions={actions} onChanged={reload} onClose={() => setPreview(null)} />}
      {dialog === "compare" && <CompareDialog onClose={() => setDialog(null)} />}
      {dialog === "add" && <AddPhotosDialog actions={actions} onSaved={reload} onClose={() => setDialog(null)} />}
    </div>
  );
}
