import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { listLabel, OCCASIONS, SEASONS, type Outfit, type OutfitInput, type WardrobeItem } from "../types";
import { ItemPicture } from "./ItemPicture";
import { outfitCollage } from "./outfitCollage";

const EMPTY_DRAFT = { name: "", occasion: "", season: "", notes: "", itemIds: [] as string[] };

export function OutfitView({
  items,
  outfits,
  onSave,
  onDelete,
}: {
  items: readonly WardrobeItem[];
  outfits: readonly Outfit[];
  onSave: (outfit: OutfitInput) => Promise<unknown>;
  onDelete: (id: string) => Promise<unknown>;
}) {
  const { t, language } = useI18n();
  const [draft, setDraft] = useState(EMPTY_DRAFT);
  const [message, setMessage] = useState("");
  const [busy, setBusy] = useState(false);
  const selected = draft.itemIds.flatMap((id) => items.find((item) => item.id === id) ?? []);
  const toggle = (id: string) =>
    setDraft({ ...draft, itemIds: draft.itemIds.includes(id) ? draft.itemIds.filter((value) => value !== id) : [...draft.itemIds, id] });

  const save = async () => {
    if (draft.name.trim() === "" || selected.length === 0) {
      setMessage(t("wardrobe.compose.required"));
      return;
    }
    setBusy(true);
    try {
      await onSave({ ...draft, id: null, itemIds: selected.map((item) => item.id) });
      setDraft(EMPTY_DRAFT);
      setMessage("");
    } catch {
      setMessage(t("wardrobe.compose.saveFailed"));
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="wardrobe-outfits">
      <form
        className="wardrobe-panel wardrobe-compose"
        onSubmit={(event) => {
          event.preventDefault();
          void save();
        }}
      >
        <header className="wardrobe-group__header">
          <h2>{t("wardrobe.compose.title")}</h2>
          <span>{t("wardrobe.compose.selected", { count: selected.length })}</span>
        </header>
        <div className="stack-form">
          <label>
            {t("wardrobe.compose.name")}
            <input value={draft.name} placeholder={t("wardrobe.compose.namePlaceholder")} onChange={(event) => setDraft({ ...draft, name: event.target.value })} />
          </label>
          <div className="form-grid">
            <label>
              {t("wardrobe.compose.occasion")}
              <select value={draft.occasion} onChange={(event) => setDraft({ ...draft, occasion: event.target.value })}>
                <option value="">{t("wardrobe.compose.none")}</option>
                {OCCASIONS.map(([value]) => (
                  <option key={value} value={value}>
                    {listLabel(OCCASIONS, value, language)}
                  </option>
                ))}
              </select>
            </label>
            <label>
              {t("wardrobe.compose.season")}
              <select value={draft.season} onChange={(event) => setDraft({ ...draft, season: event.target.value })}>
                <option value="">{t("wardrobe.compose.none")}</option>
                {SEASONS.map(([value]) => (
                  <option key={value} value={value}>
                    {listLabel(SEASONS, value, language)}
                  </option>
                ))}
              </select>
            </label>
          </div>
          <label>
            {t("wardrobe.compose.notes")}
            <textarea rows={2} value={draft.notes} onChange={(event) => setDraft({ ...draft, notes: event.target.value })} />
          </label>
        </div>
        {items.length === 0 ? (
          <p className="empty-panel">{t("wardrobe.compose.noItems")}</p>
        ) : (
          <ul className="wardrobe-tiles">
            {items.map((item) => (
              <li key={item.id}>
                <button type="button" className="wardrobe-tile" aria-pressed={draft.itemIds.includes(item.id)} onClick={() => toggle(item.id)}>
                  <span className="wardrobe-tile__picture">
                    <ItemPicture url={item.imageDataUrl} category={item.category} iconSize={32} />
                  </span>
                  <span className="wardrobe-tile__name">{item.name}</span>
                </button>
              </li>
            ))}
          </ul>
        )}
        {selected.length > 0 && (
          <div className="wardrobe-chips">
            {selected.map((item) => (
              <button key={item.id} type="button" className="wardrobe-chip" aria-label={t("wardrobe.compose.unselect", { name: item.name })} onClick={() => toggle(item.id)}>
                {item.name} ×
              </button>
            ))}
          </div>
        )}
        {message && (
          <p className="wardrobe-message" role="alert">
            {message}
          </p>
        )}
        <div className="modal-actions">
          <button type="submit" className="modal-button wardrobe-accent-button" disabled={busy || items.length === 0}>
            {t("wardrobe.compose.save")}
          </button>
        </div>
      </form>

      <section className="wardrobe-panel wardrobe-library">
        <header className="wardrobe-group__header">
          <h2>{t("wardrobe.library.title")}</h2>
          <span>{outfits.length}</span>
        </header>
        {outfits.length === 0 ? (
          <p className="empty-panel">{t("wardrobe.library.empty")}</p>
        ) : (
          <ul className="wardrobe-outfit-list">
            {outfits.map((outfit) => {
              const collage = outfitCollage(outfit, items);
              const line = [
                outfit.occasion && listLabel(OCCASIONS, outfit.occasion, language),
                outfit.season && listLabel(SEASONS, outfit.season, language),
                t("wardrobe.itemsCount", { count: outfit.itemIds.length }),
              ].filter(Boolean);
              return (
                <li key={outfit.id} className="wardrobe-outfit">
                  <div className="wardrobe-collage" aria-hidden="true">
                    {collage.shown.map((item) => (
                      <span key={item.id} className="wardrobe-collage__cell">
                        <ItemPicture url={item.imageDataUrl} category={item.category} iconSize={28} />
                      </span>
                    ))}
                    {collage.more > 0 && <span className="wardrobe-collage__more">{`+${collage.more}`}</span>}
                  </div>
                  <div className="wardrobe-outfit__text">
                    <strong>{outfit.name}</strong>
                    <span className="wardrobe-card__meta">{line.join(" · ")}</span>
                    {outfit.notes && <span className="wardrobe-outfit__notes">{outfit.notes}</span>}
                    <span className="wardrobe-card__meta">{collage.present.map((item) => item.name).join(", ")}</span>
                  </div>
                  <button type="button" className="modal-button modal-button--danger" onClick={() => void onDelete(outfit.id)}>
                    {t("common.delete")}
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </section>
    </div>
  );
}
