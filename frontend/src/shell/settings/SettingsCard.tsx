import type { ReactNode } from "react";

/** The header every settings section starts with. */
export function SettingsSectionHeader({ eyebrow, title }: { eyebrow: string; title: string }) {
  return (
    <header className="settings-section__header">
      <p className="eyebrow">{eyebrow}</p>
      <h3 className="settings-section__title">{title}</h3>
    </header>
  );
}

/** One card of a settings section: a title, an optional description, then its controls. */
export function SettingsCard({
  title,
  description,
  children,
  className,
}: {
  title: string;
  description?: string;
  children?: ReactNode;
  className?: string;
}) {
  return (
    <section className={className ? `settings-card ${className}` : "settings-card"}>
      <h4 className="settings-card__title">{title}</h4>
      {description && <p className="settings-card__description">{description}</p>}
      {children}
    </section>
  );
}

/** A status line under a card's controls. */
export function SettingsNote({ children }: { children: ReactNode }) {
  return (
    <p className="settings-note" role="status">
      {children}
    </p>
  );
}
