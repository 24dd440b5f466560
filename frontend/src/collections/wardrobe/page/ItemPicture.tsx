import { safePictureUrl } from "../pictureUrl";
import { CategoryIcon } from "./CategoryIcon";

/** The item's picture when the picture rule allows it, else the category's drawing. */
export function ItemPicture({ url, category, alt = "", iconSize }: { url: string | null; category: string; alt?: string; iconSize?: number }) {
  const safe = safePictureUrl(url);
  return safe ? <img src={safe} alt={alt} loading="lazy" referrerPolicy="no-referrer" /> : <CategoryIcon category={category} size={iconSize} />;
}
