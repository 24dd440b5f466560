import { useEffect, useId, useRef, useState, type ReactNode } from "react";

export interface OverflowMenuItem {
  id: string;
  label: string;
  icon?: ReactNode;
  onSelect: () => void;
  disabled?: boolean;
  separated?: boolean;
}

/** A three-line button opening a list of actions; outside presses and Escape close it. */
export function OverflowMenu({ label, items }: { label: string; items: readonly OverflowMenuItem[] }) {
  const [open, setOpen] = useState(false);
  const rootRef = useRef<HTMLDivElement>(null);
  const toggleRef = useRef<HTMLButtonElement>(null);
  const menuId = useId();

  useEffect(() => {
    if (!open) return undefined;
    const onPointerDown = (event: PointerEvent) => {
      if (rootRef.current && event.target instanceof Node && !rootRef.current.contains(event.target)) setOpen(false);
    };
    // Captured and marked handled, so a dialog around the menu stays open.
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      if (rootRef.current?.contains(document.activeElement)) toggleRef.current?.focus();
      setOpen(false);
    };
    document.addEventListener("pointerdown", onPointerDown);
    document.addEventListener("keydown", onKeyDown, true);
    return () => {
      document.removeEventListener("pointerdown", onPointerDown);
      document.removeEventListener("keydown", onKeyDown, true);
    };
  }, [open]);

  return (
    <div className="app-overflow-menu" ref={rootRef}>
      <button
        type="button"
        ref={toggleRef}
        className="app-overflow-menu__toggle"
        aria-label={label}
        title={label}
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        onClick={() => setOpen((value) => !value)}
      >
        <span aria-hidden="true" className="app-overflow-menu__lines">
          <span />
          <span />
          <span />
        </span>
      </button>
      {open && (
        <div className="app-overflow-menu__list" role="menu" id={menuId} aria-label={label}>
          {items.map((item) => (
            <button
              key={item.id}
              type="button"
              role="menuitem"
              className={`app-overflow-menu__item${item.separated ? " app-overflow-menu__item--separated" : ""}`}
              disabled={item.disabled}
              onClick={() => {
                // Focus goes back to the toggle, so a dialog the item opens returns it there.
                toggleRef.current?.focus();
                setOpen(false);
                item.onSelect();
              }}
            >
              {item.icon !== undefined && <span className="app-overflow-menu__icon" aria-hidden="true">{item.icon}</span>}
              <span>{item.label}</span>
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
