import { useCallback, useEffect, useId, useRef, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { errorText } from "../../shell/errorText";
import { imageFileToDataUrl } from "../../shell/imageFileToDataUrl";
import type { ImageTag, TrackerImage } from "../model/types";
import { MAX_IMAGES_PER_DAY, loadTrackerImages } from "../repository/images";
import type { TrackerActions } from "../page/trackerActions";
import { PhotoPreview } from "../photos/PhotoPreview";
import { TagChip, TrackerPhoto } from "../photos/TrackerPhoto";

/** The day's photos with their tags; a picked picture is reduced and added while the day has room. */
export function DayPhotos({
  date,
  tags,
  actions,
  title,
  previewTitle,
  className = "tracker-day__section",
}: {
  date: string;
  tags: readonly ImageTag[];
  actions: TrackerActions;
  /** The heading (the day dialog's by default). */
  title?: string;
  previewTitle?: string;
  className?: string;
}) {
  const { t } = useI18n();
  const [photos, setPhotos] = useState<TrackerImage[]>([]);
  const [preview, setPreview] = useState<TrackerImage | null>(null);
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const inputRef = useRef<HTMLInputElement>(null);
  const headingId = useId();

  const reload = useCallback(() => {
    loadTrackerImages(date).then(setPhotos, (error: unknown) => console.error("Loading the day's photos failed", error));
  }, [date]);
  useEffect(reload, [reload, tags]);

  const add = async (file: File | undefined) => {
    if (!file) return;
    setBusy(true);
    setFailure(null);
    try {
      await actions.addPhoto(date, await imageFileToDataUrl(file));
      reload();
    } catch (error) {
      console.error("Adding a photo failed", error);
      setFailure(t("tracker.images.addError", { message: errorText(error) }));
    } finally {
      setBusy(false);
      if (inputRef.current) inputRef.current.value = "";
    }
  };

  const tagOf = (photo: TrackerImage) => tags.find((tag) => tag.id === photo.tagId) ?? null;

  return (
    <section className={className} aria-labelledby={headingId}>
      <header className="tracker-day__section-head">
        <h3 id={headingId}>{title ?? t("home.tracker.imagesTitle")}</h3>
        <span className="tracker-field__hint">
          {photos.length}/{MAX_IMAGES_PER_DAY}
        </span>
      </header>
      <div className="tracker-day__photos">
        {photos.map((photo) => {
          const tag = tagOf(photo);
          return (
            <button key={photo.id} type="button" className="tracker-day__photo" onClick={() => setPreview(photo)}>
              <TrackerPhoto src={photo.imageDataUrl} alt={tag?.name ?? t("tracker.imagePreview.title")} />
              <TagChip name={tag?.name ?? null} color={tag?.color ?? null} />
            </button>
          );
        })}
        {photos.length < MAX_IMAGES_PER_DAY && (
          <label className={`tracker-day__photo-add${busy ? " is-busy" : ""}`}>
            <input ref={inputRef} type="file" accept="image/*" className="sr-only" disabled={busy} onChange={(event) => void add(event.target.files?.[0])} />
            <span aria-hidden="true">+</span>
            <span>{t("tracker.images.add")}</span>
          </label>
        )}
      </div>
      {failure && (
        <p className="tracker-field__error" role="alert">
          {failure}
        </p>
      )}
      {preview && <PhotoPreview photo={preview} tags={tags} actions={actions} onChanged={reload} onClose={() => setPreview(null)} title={previewTitle} />}
    </section>
  );
}
