import { useRef, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { DialogFrame } from "../../shell/DialogFrame";
import type { Recipe, RecipeImage } from "../types";

/** The recipe's pictures, a tile that adds one, and a preview with delete. */
export function RecipePictures({ recipe, onAdd, onDelete }: { recipe: Recipe; onAdd: (file: File) => Promise<void>; onDelete: (image: RecipeImage) => Promise<boolean> }) {
  const { t } = useI18n();
  const input = useRef<HTMLInputElement>(null);
  const [preview, setPreview] = useState<{ image: RecipeImage; index: number } | null>(null);
  return (
    <section className="recipes-pictures" aria-label={t("recipes.images.title")}>
      {recipe.images.map((image, index) => (
        <button key={image.id} type="button" className="recipes-picture" onClick={() => setPreview({ image, index })}>
          <img src={image.imageDataUrl} alt={t("recipes.images.alt", { index: index + 1, name: recipe.name })} />
        </button>
      ))}
      <button type="button" className="recipes-picture recipes-picture--add" onClick={() => input.current?.click()}>
        + {t("recipes.images.add")}
      </button>
      <input
        ref={input}
        type="file"
        accept="image/*"
        hidden
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          if (file) void onAdd(file);
        }}
      />
      {preview && (
        <DialogFrame title={t("recipes.images.previewTitle")} closeLabel={t("common.close")} onClose={() => setPreview(null)} className="modal-card--wide">
            <img className="recipes-preview" src={preview.image.imageDataUrl} alt={t("recipes.images.previewAlt", { index: preview.index + 1, name: recipe.name })} />
            <div className="modal-actions">
              <button type="button" className="btn-danger" onClick={() => void onDelete(preview.image).then((done) => done && setPreview(null))}>
                {t("common.delete")}
              </button>
              <button type="button" className="btn-secondary" data-autofocus onClick={() => setPreview(null)}>
                {t("common.close")}
              </button>
            </div>
        </DialogFrame>
      )}
    </section>
  );
}
