import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { ModalPortal } from "../../../shell/ModalPortal";

const EDGE = 12;
const GAP = 8;
const MIN_WIDTH = 320;
const ROOM_BELOW = 300;

interface Place {
  left: number;
  top: number;
  width: number;
}

/** Where the menu stands: under the trigger when 300 px fit below, else above it, inside the window. */
export function placeGroupMenu(trigger: DOMRect, menuHeight: number, view: { width: number; height: number }): Place {
  const width = Math.min(Math.max(MIN_WIDTH, trigger.width), view.width - 2 * EDGE);
  const left = Math.min(Math.max(EDGE, trigger.left), view.width - EDGE - width);
  const below = trigger.bottom + GAP + ROOM_BELOW <= view.height - EDGE;
  const top = below ? trigger.bottom + GAP : Math.max(EDGE, trigger.top - GAP - menuHeight);
  return { left, top, width };
}

/** Chooses several group keys: chips on the trigger, checkboxes in a floating menu. */
export function GroupMultiSelect({
  label,
  options,
  value,
  onChange,
  disabled = false,
}: {
  label: string;
  options: readonly { key: string; label: string }[];
  value: readonly string[];
  onChange: (keys: string[]) => void;
  disabled?: boolean;
}) {
  const { t } = useI18n();
  const [open, setOpen] = useState(false);
  const [place, setPlace] = useState<Place | null>(null);
  const triggerRef = useRef<HTMLButtonElement>(null);
  const menuRef = useRef<HTMLDivElement>(null);
  const chosen = (key: string) => value.some((item) => item.toUpperCase() === key.toUpperCase());

  useLayoutEffect(() => {
    if (!open) return undefined;
    const follow = () => {
      const trigger = triggerRef.current;
      if (trigger) setPlace(placeGroupMenu(trigger.getBoundingClientRect(), menuRef.current?.offsetHeight ?? ROOM_BELOW, { width: window.innerWidth, height: window.innerHeight }));
    };
    follow();
    window.addEventListener("resize", follow);
    window.addEventListener("scroll", follow, true);
    return () => {
      window.removeEventListener("resize", follow);
      window.removeEventListener("scroll", follow, true);
    };
  }, [open]);

  useEffect(() => {
    if (!open) return undefined;
    const onPointer = (event: PointerEvent) => {
      const target = event.target as Node;
      if (!triggerRef.current?.contains(target) && !menuRef.current?.contains(target)) setOpen(false);
    };
    document.addEventListener("pointerdown", onPointer, true);
    return () => document.removeEventListener("pointerdown", onPointer, true);
  }, [open]);

  const toggle = (key: string) => {
    const next = chosen(key) ? value.filter((item) => item.toUpperCase() !== key.toUpperCase()) : [...value, key];
    onChange([...new Set(next.map((item) => item.trim()).filter((item) => item !== ""))]);
  };
  const labelOf = (key: string) => options.find((option) => option.key.toUpperCase() === key.toUpperCase())?.label ?? key;

  return (
    <div className="workout-multi">
      <button
        type="button"
        ref={triggerRef}
        className="workout-multi__trigger"
        aria-haspopup="true"
        aria-expanded={open}
        disabled={disabled}
        onClick={() => setOpen((current) => !current)}
      >
        <span className="sr-only">{`${label}: `}</span>
        {value.length === 0 ? (
          <span className="workout-multi__none">{t("desktop.none")}</span>
        ) : (
          <>
            {value.slice(0, 3).map((key) => (
              <span key={key} className="workout-chip">
                {labelOf(key)}
              </span>
            ))}
            {value.length > 3 && <span className="workout-chip">+{value.length - 3}</span>}
          </>
        )}
      </button>
      {open && (
        <ModalPortal
          ref={menuRef}
          className="workout-multi__menu"
          role="group"
          aria-label={label}
          onClose={() => setOpen(false)}
          style={place ? { left: place.left, top: place.top, width: place.width } : { visibility: "hidden" }}
        >
            <div className="workout-multi__options">
              {options.map((option) => (
                <label key={option.key} className="workout-multi__option">
                  <input type="checkbox" checked={chosen(option.key)} onChange={() => toggle(option.key)} />
                  {option.label}
                </label>
              ))}
            </div>
            <div className="workout-multi__actions">
              <button type="button" className="btn-secondary" onClick={() => onChange([])}>
                {t("desktop.clear")}
              </button>
              <button type="button" className="btn-secondary" onClick={() => setOpen(false)}>
                {t("desktop.close")}
              </button>
            </div>
        </ModalPortal>
      )}
    </div>
  );
}
