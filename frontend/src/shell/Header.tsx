import { useEffect, useRef, type ReactNode } from "react";
import { BrandMark } from "./BrandMark";
import { HEADER_ARROW_STEP, revealScrollLeft, wheelScrollLeft } from "./headerScroll";
import { useI18n } from "./i18n/LanguageProvider";
import { HEADER_SECTIONS, headerEntryOf, type HeaderSectionId, type SectionId } from "./sections";
import { useScrollEdges } from "./useScrollEdges";

/** Room kept between the active entry and the strip's edges. */
const REVEAL_MARGIN = 6;

const LABEL_KEYS = new Map<HeaderSectionId, string>(HEADER_SECTIONS.map((entry) => [entry.id, entry.labelKey]));

export function Header({
  entries,
  section,
  onNavigate,
  onOpenSettings,
  actions,
}: {
  entries: readonly HeaderSectionId[];
  section: SectionId;
  onNavigate: (section: SectionId) => void;
  onOpenSettings: () => void;
  /** Buttons before the settings button. */
  actions?: ReactNode;
}) {
  const { t } = useI18n();
  const stripRef = useRef<HTMLDivElement>(null);
  const edges = useScrollEdges(stripRef);
  const activeEntry = headerEntryOf(section);

  useEffect(() => {
    const strip = stripRef.current;
    if (!strip) return undefined;
    const onWheel = (event: WheelEvent) => {
      const maxScrollLeft = strip.scrollWidth - strip.clientWidth;
      if (maxScrollLeft <= 0 || event.ctrlKey) return;
      event.preventDefault();
      strip.scrollLeft = wheelScrollLeft({
        scrollLeft: strip.scrollLeft,
        maxScrollLeft,
        stripWidth: strip.clientWidth,
        deltaX: event.deltaX,
        deltaY: event.deltaY,
        deltaMode: event.deltaMode,
      });
    };
    strip.addEventListener("wheel", onWheel, { passive: false });
    return () => strip.removeEventListener("wheel", onWheel);
  }, []);

  // The active entry stays in view: when it changes (smoothly), and when the strip narrows with
  // the window or the entries change width (a new language, the web font arriving).
  const entryKey = entries.join(" ");
  useEffect(() => {
    const strip = stripRef.current;
    const entry = strip?.querySelector<HTMLElement>(".top-header__entry.is-active");
    if (!strip || !entry) return undefined;
    const reveal = (behavior: ScrollBehavior) => {
      const stripBox = strip.getBoundingClientRect();
      const entryBox = entry.getBoundingClientRect();
      const left = revealScrollLeft({
        scrollLeft: strip.scrollLeft,
        stripWidth: strip.clientWidth,
        entryLeft: entryBox.left - stripBox.left + strip.scrollLeft,
        entryWidth: entryBox.width,
        margin: REVEAL_MARGIN,
      });
      if (Math.abs(left - strip.scrollLeft) >= 1) strip.scrollTo({ left, behavior });
    };
    reveal("smooth");
    if (typeof ResizeObserver !== "function") return undefined;
    let first = true;
    const observer = new ResizeObserver(() => {
      // Observing reports the current sizes once at the start; the reveal above covers that.
      if (first) first = false;
      else reveal("instant");
    });
    observer.observe(strip);
    observer.observe(entry);
    return () => observer.disconnect();
  }, [activeEntry, entryKey, t]);

  const scrollBy = (direction: -1 | 1) =>
    stripRef.current?.scrollBy({ left: direction * HEADER_ARROW_STEP, behavior: "smooth" });

  return (
    <header className="top-header">
      <button type="button" className="top-header__brand" aria-label={t("nav.home")} onClick={() => onNavigate("home")}>
        <BrandMark />
      </button>
      <nav className="top-header__nav" aria-label={t("nav.sections")}>
        <button
          type="button"
          className="top-header__arrow"
          aria-label={t("common.scrollLeft")}
          aria-disabled={edges.atStart}
          onClick={() => !edges.atStart && scrollBy(-1)}
        >
          ‹
        </button>
        <div className="top-header__strip" ref={stripRef}>
          {entries.map((id) => {
            const active = id === activeEntry;
            return (
              <button
                key={id}
                type="button"
                data-section={id}
                className={`top-header__entry${active ? " is-active" : ""}`}
                aria-current={active ? "page" : undefined}
                onClick={() => onNavigate(id)}
              >
                {t(LABEL_KEYS.get(id) ?? id)}
              </button>
            );
          })}
        </div>
        <button
          type="button"
          className="top-header__arrow"
          aria-label={t("common.scrollRight")}
          aria-disabled={edges.atEnd}
          onClick={() => !edges.atEnd && scrollBy(1)}
        >
          ›
        </button>
      </nav>
      <div className="top-header__actions">
        {actions}
        <button type="button" className="top-header__settings" aria-label={t("common.settings")} title={t("common.settings")} onClick={onOpenSettings}>
          <svg viewBox="0 0 24 24" width="20" height="20" aria-hidden="true" focusable="false">
            <circle cx="12" cy="12" r="3.2" fill="none" stroke="currentColor" strokeWidth="1.8" />
            <path
              d="M12 2.8l1.6 2.3 2.7-.7.7 2.7 2.3 1.6-1.2 2.5 1.2 2.5-2.3 1.6-.7 2.7-2.7-.7L12 21.2l-1.6-2.3-2.7.7-.7-2.7-2.3-1.6L5.9 12 4.7 9.5 7 7.9l.7-2.7 2.7.7z"
              fill="none"
              stroke="currentColor"
              strokeWidth="1.6"
              strokeLinejoin="round"
            />
          </svg>
        </button>
      </div>
    </header>
  );
}
