import { useRef, useState, type CSSProperties, type FormEvent } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { imageFileToDataUrl } from "../../../shell/imageFileToDataUrl";
import { ModalWindow } from "../../../shell/ModalWindow";
import { useCloseGuard } from "../../../shell/useCloseGuard";
import { useFormDraft } from "../../../shell/useFormDraft";
import { isAcceptedPictureAddress } from "../pictureUrl";
import {
  ALL_SEASONS,
  ALL_SEASONS_EN,
  listLabel,
  NEW_WARDROBE_ITEM,
  normalizeSeasons,
  OWNERSHIP,
  SEASONS,
  WARDROBE_CATEGORIES,
  type Ownership,
  type WardrobeItem,
  type WardrobeItemInput,
} from "../types";
import { ItemPicture } from "./ItemPicture";

const isWebAddress = (value: string | null) => /^https?:/i.test((value ?? "").trim());

/** The season chips' rule: "Tutte" alone, or a toggled season in a list without it. */
export function toggleSeason(current: readonly string[], season: string): string[] {
  if (season === ALL_SEASONS) return [ALL_SEASONS];
  const without = current.filter((value) => value !== ALL_SEASONS);
  return normalizeSeasons(without.includes(season) ? without.filter((value) => value !== season) : [...without, season]);
}

interface ItemForm {
  name: string;
  category: string;
  ownership: Ownership;
  seasons: string[];
  colorName: string;
  color: string;
  notes: string;
  picture: string;
}

const formOf = (item: WardrobeItemInput): ItemForm => ({
  name: item.name,
  category: item.category,
  ownership: item.ownershipStatus,
  seasons: item.season,
  colorName: item.mainColorName,
  color: item.mainColor,
  notes: item.notes,
  picture: item.imageDataUrl ?? "",
});

/**
 * Creates or edits an item (`item`, as stored now: changes made elsewhere show in the fields
 * not typed in); a failed save keeps the dialog open and says so.
 */
export function ItemDialog({
  item,
  onSave,
  onDelete,
  onClose,
}: {
  item: WardrobeItem | null;
  onSave: (input: WardrobeItemInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  const fileRef = useRef<HTMLInputElement>(null);
  const draft = useFormDraft(formOf(item ?? NEW_WARDROBE_ITEM), item?.id ?? null);
  const { name, category, ownership, seasons, colorName, color, notes, picture } = draft.values;
  const guard = useCloseGuard(draft.hasChanges, onClose);
  const [urlOpen, setUrlOpen] = useState(() => isWebAddress(item?.imageDataUrl ?? null));
  const [message, setMessage] = useState("");
  const [busy, setBusy] = useState(false);

  const choosePicture = async (file: File | undefined) => {
    if (!file) return;
    try {
      draft.set({ picture: await imageFileToDataUrl(file) });
      setUrlOpen(false);
      setMessage("");
    } catch {
      setMessage(t("wardrobe.pictureFailed"));
    }
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    const form = draft.current();
    if (form.name.trim() === "" || form.category === "") {
      setMessage(t("wardrobe.required"));
      return;
    }
    const pictureText = form.picture.trim();
    if (pictureText !== "" && !isAcceptedPictureAddress(pictureText)) {
      setMessage(t("wardrobe.pictureUrlRefused"));
      return;
    }
    setBusy(true);
    try {
      await draft.save((values) =>
        onSave({
          id: item?.id ?? null,
          name: values.name.trim(),
          category: values.category,
          mainColor: values.color,
          mainColorName: values.colorName.trim() || t("wardrobe.notSpecified"),
          ownershipStatus: values.ownership,
          season: normalizeSeasons(values.seasons),
          imageDataUrl: values.picture.trim() === "" ? null : values.picture.trim(),
          notes: values.notes.trim(),
        }),
      );
      // What was typed while the save ran stays open to be saved.
      if (!draft.hasChanges()) onClose();
      else setBusy(false);
    } catch {
      setMessage(t("wardrobe.saveFailed"));
      setBusy(false);
    }
  };

  const remove = async () => {
    if (!item) return;
    setBusy(true);
    try {
      await onDelete(item.id);
      onClose();
    } catch {
      setBusy(false);
    }
  };

  return (
    <ModalWindow className="modal-card--wide wardrobe-dialog" eyebrow={t("wardrobe.eyebrow")} title={t(item ? "wardrobe.dialog.edit" : "wardrobe.dialog.new")} onClose={guard.requestClose}>
      <form className="wardrobe-dialog__body" onSubmit={(event) => void submit(event)}>
        <div className="wardrobe-dialog__picture">
          <button type="button" className="wardrobe-frame" aria-label={t("wardrobe.picture")} onClick={() => fileRef.current?.click()} style={{ "--wardrobe-color": color } as CSSProperties}>
            <ItemPicture url={picture || null} category={category} iconSize={72} />
          </button>
          <input ref={fileRef} type="file" accept="image/*" hidden onChange={(event) => void choosePicture(event.target.files?.[0])} />
          <button type="button" className="modal-button modal-button--neutral" onClick={() => fileRef.current?.click()}>
            {t(picture ? "wardrobe.changePicture" : "wardrobe.uploadPicture")}
          </button>
          <button type="button" className="wardrobe-link-button" aria-expanded={urlOpen} onClick={() => setUrlOpen(!urlOpen)}>
            {t("wardrobe.pictureFromUrl")}
          </button>
          {urlOpen && (
            <label className="wardrobe-field">
              {t("wardrobe.pictureUrl")}
              <input value={picture} placeholder="https://..." onChange={(event) => draft.set({ picture: event.target.value })} />
            </label>
          )}
        </div>
        <div className="stack-form wardrobe-dialog__fields">
          <label>
            {t("wardrobe.field.name")}
            <input value={name} placeholder={t("wardrobe.field.namePlaceholder")} onChange={(event) => draft.set({ name: event.target.value })} data-autofocus="" />
          </label>
          <div className="form-grid">
            <label>
              {t("wardrobe.field.category")}
              <select value={category} onChange={(event) => draft.set({ category: event.target.value })}>
                {!WARDROBE_CATEGORIES.some(([value]) => value === category) && <option value={category}>{category}</option>}
                {WARDROBE_CATEGORIES.map(([value]) => (
                  <option key={value} value={value}>
                    {listLabel(WARDROBE_CATEGORIES, value, language)}
                  </option>
                ))}
              </select>
            </label>
            <label>
              {t("wardrobe.field.status")}
              <select value={ownership} onChange={(event) => draft.set({ ownership: event.target.value as Ownership })}>
                {OWNERSHIP.map((entry) => (
                  <option key={entry.value} value={entry.value}>
                    {t(entry.key)}
                  </option>
                ))}
              </select>
            </label>
          </div>
          <fieldset className="wardrobe-seasons">
            <legend>{t("wardrobe.field.seasons")}</legend>
            {[...SEASONS.map(([value]) => value), ALL_SEASONS].map((season) => (
              <button key={season} type="button" className="wardrobe-chip" aria-pressed={seasons.includes(season)} onClick={() => draft.set({ seasons: toggleSeason(seasons, season) })}>
                {season === ALL_SEASONS ? (language === "en" ? ALL_SEASONS_EN : ALL_SEASONS) : listLabel(SEASONS, season, language)}
              </button>
            ))}
          </fieldset>
          <div className="form-grid">
            <label>
              {t("wardrobe.field.colorName")}
              <input value={colorName} onChange={(event) => draft.set({ colorName: event.target.value })} />
            </label>
            <label>
              {t("wardrobe.field.color")}
              <input type="color" className="wardrobe-color-input" value={color} onChange={(event) => draft.set({ color: event.target.value })} />
            </label>
          </div>
          <label>
            {t("wardrobe.field.notes")}
            <textarea rows={3} value={notes} onChange={(event) => draft.set({ notes: event.target.value })} />
          </label>
          {message && (
            <p className="wardrobe-message" role="alert">
              {message}
            </p>
          )}
          <div className="modal-actions">
            {item && (
              <button type="button" className="modal-button modal-button--danger" disabled={busy} onClick={() => void remove()}>
                {t("wardrobe.deleteItem")}
              </button>
            )}
            <button type="submit" className="modal-button wardrobe-accent-button" disabled={busy}>
              {busy ? t("common.saving") : t("common.save")}
            </button>
          </div>
        </div>
      </form>
      {guard.prompt}
    </ModalWindow>
  );
}
