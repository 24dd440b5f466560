import { useRef, useState, type CSSProperties, type FormEvent } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { imageFileToDataUrl } from "../../../shell/imageFileToDataUrl";
import { ModalWindow } from "../../../shell/ModalWindow";
import { isAcceptedPictureAddress } from "../pictureUrl";
import { ALL_SEASONS, ALL_SEASONS_EN, listLabel, normalizeSeasons, OWNERSHIP, SEASONS, WARDROBE_CATEGORIES, type Ownership, type WardrobeItem, type WardrobeItemInput } from "../types";
import { ItemPicture } from "./ItemPicture";

const isWebAddress = (value: string | null) => /^https?:/i.test((value ?? "").trim());

/** The season chips' rule: "Tutte" alone, or a toggled season in a list without it. */
export function toggleSeason(current: readonly string[], season: string): string[] {
  if (season === ALL_SEASONS) return [ALL_SEASONS];
  const without = current.filter((value) => value !== ALL_SEASONS);
  return normalizeSeasons(without.includes(season) ? without.filter((value) => value !== season) : [...without, season]);
}

/** Creates or edits an item; a failed save keeps the dialog open and says so. */
export function ItemDialog({
  item,
  initial,
  onSave,
  onDelete,
  onClose,
}: {
  item: WardrobeItem | null;
  initial: WardrobeItemInput;
  onSave: (input: WardrobeItemInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
  onClose: () => void;
}) {
  const { t, language } = useI18n();
  const fileRef = useRef<HTMLInputElement>(null);
  const [name, setName] = useState(initial.name);
  const [category, setCategory] = useState(initial.category);
  const [ownership, setOwnership] = useState<Ownership>(initial.ownershipStatus);
  const [seasons, setSeasons] = useState<string[]>(initial.season);
  const [colorName, setColorName] = useState(initial.mainColorName);
  const [color, setColor] = useState(initial.mainColor);
  const [notes, setNotes] = useState(initial.notes);
  const [picture, setPicture] = useState(initial.imageDataUrl ?? "");
  const [urlOpen, setUrlOpen] = useState(isWebAddress(initial.imageDataUrl));
  const [message, setMessage] = useState("");
  const [busy, setBusy] = useState(false);

  const choosePicture = async (file: File | undefined) => {
    if (!file) return;
    try {
      setPicture(await imageFileToDataUrl(file));
      setUrlOpen(false);
      setMessage("");
    } catch {
      setMessage(t("wardrobe.pictureFailed"));
    }
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    if (name.trim() === "" || category === "") {
      setMessage(t("wardrobe.required"));
      return;
    }
    const pictureText = picture.trim();
    if (pictureText !== "" && !isAcceptedPictureAddress(pictureText)) {
      setMessage(t("wardrobe.pictureUrlRefused"));
      return;
    }
    setBusy(true);
    try {
      await onSave({
        id: item?.id ?? null,
        name: name.trim(),
        category,
        mainColor: color,
        mainColorName: colorName.trim() || t("wardrobe.notSpecified"),
        ownershipStatus: ownership,
        season: normalizeSeasons(seasons),
        imageDataUrl: pictureText === "" ? null : pictureText,
        notes: notes.trim(),
      });
      onClose();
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
    <ModalWindow className="modal-card--wide wardrobe-dialog" eyebrow={t("wardrobe.eyebrow")} title={t(item ? "wardrobe.dialog.edit" : "wardrobe.dialog.new")} onClose={onClose}>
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
              <input value={picture} placeholder="https://..." onChange={(event) => setPicture(event.target.value)} />
            </label>
          )}
        </div>
        <div className="stack-form wardrobe-dialog__fields">
          <label>
            {t("wardrobe.field.name")}
            <input value={name} placeholder={t("wardrobe.field.namePlaceholder")} onChange={(event) => setName(event.target.value)} data-autofocus="" />
          </label>
          <div className="form-grid">
            <label>
              {t("wardrobe.field.category")}
              <select value={category} onChange={(event) => setCategory(event.target.value)}>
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
              <select value={ownership} onChange={(event) => setOwnership(event.target.value as Ownership)}>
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
              <button key={season} type="button" className="wardrobe-chip" aria-pressed={seasons.includes(season)} onClick={() => setSeasons(toggleSeason(seasons, season))}>
                {season === ALL_SEASONS ? (language === "en" ? ALL_SEASONS_EN : ALL_SEASONS) : listLabel(SEASONS, season, language)}
              </button>
            ))}
          </fieldset>
          <div className="form-grid">
            <label>
              {t("wardrobe.field.colorName")}
              <input value={colorName} onChange={(event) => setColorName(event.target.value)} />
            </label>
            <label>
              {t("wardrobe.field.color")}
              <input type="color" className="wardrobe-color-input" value={color} onChange={(event) => setColor(event.target.value)} />
            </label>
          </div>
          <label>
            {t("wardrobe.field.notes")}
            <textarea rows={3} value={notes} onChange={(event) => setNotes(event.target.value)} />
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
    </ModalWindow>
  );
}
