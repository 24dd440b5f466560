import type { CSSProperties } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { ALL_SEASONS, ALL_SEASONS_EN, listLabel, OWNERSHIP, SEASONS, WARDROBE_CATEGORIES, type WardrobeItem } from "../types";
import { ItemPicture } from "./ItemPicture";

export function seasonsText(seasons: readonly string[], language: string): string {
  if (seasons.includes(ALL_SEASONS)) return language === "en" ? ALL_SEASONS_EN : ALL_SEASONS;
  return seasons.map((season) => listLabel(SEASONS, season, language)).join(", ");
}

/** A catalogue card; Enter or Space opens it like a click. */
export function ItemCard({ item, onOpen }: { item: WardrobeItem; onOpen: () => void }) {
  const { t, language } = useI18n();
  const ownership = OWNERSHIP.find((entry) => entry.value === item.ownershipStatus) ?? OWNERSHIP[0];
  return (
    <button type="button" className="wardrobe-card" data-ownership={item.ownershipStatus} onClick={onOpen} style={{ "--wardrobe-color": item.mainColor } as CSSProperties}>
      <span className="wardrobe-card__picture">
        <ItemPicture url={item.imageDataUrl} category={item.category} alt={item.name} />
      </span>
      <span className="wardrobe-card__band" aria-hidden="true" />
      <span className="wardrobe-card__body">
        <span className="wardrobe-card__ownership">{t(ownership.key)}</span>
        <strong className="wardrobe-card__name">{item.name}</strong>
        <span className="wardrobe-card__meta">{listLabel(WARDROBE_CATEGORIES, item.category, language)}</span>
        <span className="wardrobe-card__meta">
          <span className="wardrobe-dot" aria-hidden="true" /> {item.mainColorName}
        </span>
        <span className="wardrobe-card__meta">{seasonsText(item.season, language)}</span>
      </span>
    </button>
  );
}
