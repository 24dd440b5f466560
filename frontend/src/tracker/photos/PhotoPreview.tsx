import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { ImageTag, TrackerImage } from "../model/types";
import { TrackerModal } from "../page/TrackerModal";
import type { TrackerActions } from "../page/trackerActions";
import { fullDate } from "../../shell/format";
import { TrackerPhoto } from "./TrackerPhoto";

/** A photo large, with its tag to change and a delete button. */
export function PhotoPreview({
  photo,
  tags,
  actions,
  onChanged,
  onClose,
  title,
}: {
  photo: TrackerImage;
  tags: readonly ImageTag[];
  actions: TrackerActions;
  onChanged: () => void;
  onClose: () => void;
  /** The dialog's title (the archive's by default). */
  title?: string;
}) {
  const { t, locale } = useI18n();
  const [tagId, setTagId] = useState(photo.tagId ?? "");
  const [busy, setBusy] = useState(false);
  const known = tags.some((tag) => tag.id === tagId);

  const changeTag = async (next: string) => {
    const before = tagId;
    setTagId(next);
    const saved = await actions.setPhotoTag(photo.id, next || null);
    if (saved) onChanged();
    else setTagId(before);
  };

  const remove = async () => {
    setBusy(true);
    const deleted = await actions.deletePhoto(photo.id);
    setBusy(false);
    if (deleted === undefined) return;
    onChanged();
    onClose();
  };

  return (
    <TrackerModal title={title ?? t("tracker.imagePreview.title")} eyebrow={fullDate(locale, photo.date)} onClose={onClose} cardClassName="modal-card--wide tracker-preview">
      <TrackerPhoto src={photo.imageDataUrl} alt={fullDate(locale, photo.date)} className="tracker-preview__image" />
      <div className="tracker-preview__actions">
        <label className="tracker-field">
          <span className="tracker-field__label">{t("tracker.imagePreview.tag")}</span>
          <select value={known ? tagId : ""} onChange={(event) => void changeTag(event.target.value)}>
            <option value="">{t("tracker.imagePreview.noTag")}</option>
            {tags.map((tag) => (
              <option key={tag.id} value={tag.id}>
                {tag.name}
              </option>
            ))}
          </select>
        </label>
        <button
          type="button"
          className="btn-danger"
          disabled={busy}
          onClick={() => void remove()}
        >
          {t("common.delete")}
        </button>
      </div>
    </TrackerModal>
  );
}
