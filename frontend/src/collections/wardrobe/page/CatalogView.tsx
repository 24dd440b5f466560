import { useRef, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useScrollEdges } from "../../../shell/useScrollEdges";
import { listLabel, OWNERSHIP, WARDROBE_CATEGORIES, type WardrobeItem } from "../types";
import { CategoryIcon } from "./CategoryIcon";
import { ItemCard } from "./ItemCard";

const ALL = "";
const TAB_SCROLL = 320;

export function CatalogView({ items, onOpen, onAdd }: { items: readonly WardrobeItem[]; onOpen: (item: WardrobeItem) => void; onAdd: () => void }) {
  const { t, language } = useI18n();
  const [category, setCategory] = useState(ALL);
  const tabsRef = useRef<HTMLDivElement>(null);
  const edges = useScrollEdges(tabsRef);
  const chosen = category === ALL ? items : items.filter((item) => item.category === category);
  const scroll = (direction: number) => tabsRef.current?.scrollBy({ left: direction * TAB_SCROLL, behavior: "smooth" });

  const tab = (value: string, label: string, count: number) => (
    <button key={value || "all"} type="button" className="wardrobe-tab" aria-pressed={category === value} onClick={() => setCategory(value)}>
      {value !== ALL && <CategoryIcon category={value} size={18} />}
      {label} <span className="wardrobe-tab__count">{count}</span>
    </button>
  );

  return (
    <div className="wardrobe-catalog">
      <div className="wardrobe-tabs-row">
        <button type="button" className="wardrobe-scroll" aria-label={t("common.scrollLeft")} disabled={edges.atStart} onClick={() => scroll(-1)}>
          ‹
        </button>
        <div className="wardrobe-tabs" ref={tabsRef} role="group" aria-label={t("wardrobe.categories")}>
          {tab(ALL, t("wardrobe.all"), items.length)}
          {WARDROBE_CATEGORIES.map(([value]) => tab(value, listLabel(WARDROBE_CATEGORIES, value, language), items.filter((item) => item.category === value).length))}
        </div>
        <button type="button" className="wardrobe-scroll" aria-label={t("common.scrollRight")} disabled={edges.atEnd} onClick={() => scroll(1)}>
          ›
        </button>
      </div>

      {items.length === 0 ? (
        <div className="empty-panel wardrobe-empty">
          <p>{t("wardrobe.empty")}</p>
          <button type="button" className="modal-button wardrobe-accent-button" onClick={onAdd}>
            {t("wardrobe.add")}
          </button>
        </div>
      ) : chosen.length === 0 ? (
        <p className="empty-panel">{t("wardrobe.emptyCategory")}</p>
      ) : (
        OWNERSHIP.map((group) => {
          const members = chosen.filter((item) => item.ownershipStatus === group.value);
          if (members.length === 0 && group.value !== "owned") return null;
          return (
            <section key={group.value} className="wardrobe-group" aria-label={t(group.key)}>
              <header className="wardrobe-group__header">
                <h2>{t(group.key)}</h2>
                <span>{t("wardrobe.itemsCount", { count: members.length })}</span>
              </header>
              {members.length === 0 ? (
                <p className="empty-panel">{t("wardrobe.emptyOwned")}</p>
              ) : (
                <ul className="wardrobe-grid">
                  {members.map((item) => (
                    <li key={item.id}>
                      <ItemCard item={item} onOpen={() => onOpen(item)} />
                    </li>
                  ))}
                </ul>
              )}
            </section>
          );
        })
      )}
    </div>
  );
}
