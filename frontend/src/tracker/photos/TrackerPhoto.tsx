import { useI18n } from "../../shell/i18n/LanguageProvider";
import { isImageDataUrl } from "../repository/images";

/** A stored photo; anything but an inline PNG, JPEG or WebP picture is never loaded. */
export function TrackerPhoto({ src, alt, className }: { src: string; alt: string; className?: string }) {
  const { t } = useI18n();
  if (!isImageDataUrl(src)) {
    return (
      <span className={`tracker-photo tracker-photo--missing ${className ?? ""}`.trim()} role="img" aria-label={t("tracker.images.unavailable")}>
        ?
      </span>
    );
  }
  return <img className={`tracker-photo ${className ?? ""}`.trim()} src={src} alt={alt} loading="lazy" decoding="async" />;
}

export const UNTAGGED_COLOR = "#6f6f76";

export function TagChip({ name, color }: { name: string | null; color: string | null }) {
  return (
    <span className="tracker-tag-chip" style={{ borderColor: color ?? UNTAGGED_COLOR, color: color ?? UNTAGGED_COLOR }}>
      {name ?? "Tag"}
    </span>
  );
}
