import { useEffect, useRef, useState } from "react";
import { DatePicker } from "../../shell/DatePicker";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { errorText } from "../../shell/errorText";
import { imageFileToDataUrl } from "../../shell/imageFileToDataUrl";
import { todayText } from "../../shell/dates";
import { MAX_IMAGES_PER_DAY, loadTrackerImageCounts } from "../repository/images";
import { useDialogSave } from "../../shell/useDialogSave";
import { DialogFooter } from "../page/DialogFooter";
import { TrackerModal } from "../page/TrackerModal";
import type { TrackerActions } from "../page/trackerActions";
import { roomLeft } from "./archive";
import { TrackerPhoto } from "./TrackerPhoto";

interface Queued {
  id: string;
  dataUrl: string;
  name: string;
}

/** Several pictures for one date, each reduced; the queue stops where the date would pass ten photos. */
export function AddPhotosDialog({ actions, onSaved, onClose }: { actions: TrackerActions; onSaved: () => void; onClose: () => void }) {
  const { t, language } = useI18n();
  const [date, setDate] = useState(todayText());
  const [stored, setStored] = useState(0);
  const [queue, setQueue] = useState<Queued[]>([]);
  const [picking, setPicking] = useState(false);
  const { saving, failure, setFailure, run } = useDialogSave(onClose);
  const busy = picking || saving;
  const inputRef = useRef<HTMLInputElement>(null);
  const room = roomLeft(stored, MAX_IMAGES_PER_DAY) - queue.length;

  useEffect(() => {
    loadTrackerImageCounts(date, date).then(
      (counts) => setStored(counts[date] ?? 0),
      (error: unknown) => console.error("Counting the date's photos failed", error),
    );
  }, [date]);

  const pick = async (files: FileList | null) => {
    const taken = [...(files ?? [])].slice(0, Math.max(0, room));
    setPicking(true);
    setFailure(null);
    try {
      const reduced: Queued[] = [];
      for (const file of taken) reduced.push({ id: crypto.randomUUID(), dataUrl: await imageFileToDataUrl(file), name: file.name });
      setQueue((current) => [...current, ...reduced]);
    } catch (error) {
      setFailure(errorText(error));
    } finally {
      setPicking(false);
      if (inputRef.current) inputRef.current.value = "";
    }
  };

  const save = () =>
    run(
      async () => {
        try {
          for (const photo of queue.slice(0, roomLeft(stored, MAX_IMAGES_PER_DAY))) await actions.addPhoto(date, photo.dataUrl);
        } finally {
          onSaved();
        }
      },
      (error) => t("tracker.images.addError", { message: errorText(error) }),
    );

  return (
    <TrackerModal title={t("tracker.images.add")} onClose={onClose} cardClassName="modal-card--wide tracker-add-photos">
      <div className="tracker-add-photos__head">
        <DatePicker label={t("tracker.import.date")} value={date} language={language} onChange={(value) => value && setDate(value)} />
        <label className={`btn-secondary tracker-add-photos__pick${room <= 0 || busy ? " is-disabled" : ""}`}>
          <input ref={inputRef} type="file" accept="image/*" multiple className="sr-only" disabled={room <= 0 || busy} onChange={(event) => void pick(event.target.files)} />
          {t("tracker.import.pick")}
        </label>
      </div>
      <p className="tracker-field__hint" role="status">
        {queue.length > 0 ? t("tracker.import.ready", { count: queue.length }) : room <= 0 ? t("tracker.import.full") : t("tracker.import.addHint")}
      </p>
      <ul className="tracker-add-photos__queue">
        {queue.map((photo) => (
          <li key={photo.id}>
            <TrackerPhoto src={photo.dataUrl} alt={photo.name} />
            <button type="button" className="tracker-icon-button" aria-label={`${t("tracker.import.remove")}: ${photo.name}`} onClick={() => setQueue((current) => current.filter((other) => other.id !== photo.id))}>
              ×
            </button>
          </li>
        ))}
      </ul>
      <DialogFooter failure={failure}>
        <button type="button" className="modal-button modal-button--neutral" onClick={onClose}>
          {t("common.cancel")}
        </button>
        <button type="button" className="modal-button" disabled={busy || queue.length === 0} onClick={() => void save()}>
          {t("tracker.import.save")}
        </button>
      </DialogFooter>
    </TrackerModal>
  );
}
