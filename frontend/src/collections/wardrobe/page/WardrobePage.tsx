import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { wardrobeStore } from "../store";
import type { WardrobeItem } from "../types";
import { CatalogView } from "./CatalogView";
import { ItemDialog } from "./ItemDialog";
import { OutfitView } from "./OutfitView";
import { useWardrobeActions } from "./wardrobeActions";
import "../styles/wardrobe.css";

type View = "catalog" | "outfits";

export default function WardrobePage() {
  const { t } = useI18n();
  const { items, outfits, loaded } = wardrobeStore.use();
  const actions = useWardrobeActions();
  const [view, setView] = useState<View>("catalog");
  const [editing, setEditing] = useState<WardrobeItem | null | undefined>(undefined);

  const counts: Array<[string, number]> = [
    ["wardrobe.count.total", items.length],
    ["wardrobe.count.owned", items.filter((item) => item.ownershipStatus === "owned").length],
    ["wardrobe.count.toBuy", items.filter((item) => item.ownershipStatus === "to_buy").length],
    ["wardrobe.count.outfits", outfits.length],
  ];

  return (
    <div className="wardrobe-page" aria-busy={!loaded}>
      <header className="wardrobe-hero">
        <div>
          <p className="eyebrow">{t("wardrobe.eyebrow")}</p>
          <h1>{t("wardrobe.title")}</h1>
        </div>
        <div className="wardrobe-switch" role="group" aria-label={t("wardrobe.views")}>
          {(["catalog", "outfits"] as const).map((option) => (
            <button key={option} type="button" aria-pressed={view === option} onClick={() => setView(option)}>
              {t(`wardrobe.${option}`)}
            </button>
          ))}
        </div>
        <button type="button" className="modal-button wardrobe-accent-button" onClick={() => setEditing(null)}>
          {t("wardrobe.add")}
        </button>
        <dl className="wardrobe-counts">
          {counts.map(([key, value]) => (
            <div key={key}>
              <dt>{t(key)}</dt>
              <dd>{value}</dd>
            </div>
          ))}
        </dl>
      </header>

      {view === "catalog" ? (
        <CatalogView items={items} onOpen={setEditing} onAdd={() => setEditing(null)} />
      ) : (
        <OutfitView items={items} outfits={outfits} onSave={actions.saveOutfit} onDelete={actions.deleteOutfit} />
      )}

      {editing !== undefined && (
        <ItemDialog
          item={editing && (items.find((item) => item.id === editing.id) ?? editing)}
          onSave={actions.saveItem}
          onDelete={actions.deleteItem}
          onClose={() => setEditing(undefined)}
        />
      )}
    </div>
  );
}
