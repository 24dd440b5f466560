import type { SettingsSectionId } from "../moduleTypes";

// Outline icons of the settings sidebar, drawn on a 24-unit grid.
const PATHS: Record<SettingsSectionId, string> = {
  general: "M4 7h10M18 7h2M4 17h2M10 17h10M14 4v6M6 14v6",
  security: "M12 3l7 3v5c0 4.4-3 8.3-7 10-4-1.7-7-5.6-7-10V6z M9 12l2 2 4-4",
  kelvaraAi: "M12 3l1.8 4.7L18.5 9.5l-4.7 1.8L12 16l-1.8-4.7L5.5 9.5l4.7-1.8z M18 15l.9 2.1 2.1.9-2.1.9L18 21l-.9-2.1-2.1-.9 2.1-.9z",
  customize: "M4 6h16M4 12h16M4 18h16M8 4v4M15 10v4M11 16v4",
  tracker: "M4 19V5M4 19h16M8 15l3-4 3 2 5-6",
  nutrition: "M12 21c-4 0-7-3-7-7.5C5 9 8 7 10.5 7c.8 0 1.1.4 1.5.4s.7-.4 1.5-.4C16 7 19 9 19 13.5 19 18 16 21 12 21z M12 7c0-2 1-3.5 3-4",
  wallet: "M4 7h14a2 2 0 012 2v9a2 2 0 01-2 2H4z M4 7l11-3v3 M16 13.5h1",
  subscriptions: "M4 12a8 8 0 0113.7-5.6L20 8.5M20 4v4.5h-4.5M20 12a8 8 0 01-13.7 5.6L4 15.5M4 20v-4.5h4.5",
  workout: "M3 10v4M21 10v4M6 7v10M18 7v10M6 12h12",
  backup: "M12 4v11M8 11l4 4 4-4M4 17v2a1 1 0 001 1h14a1 1 0 001-1v-2",
};

export function SettingsIcon({ id }: { id: SettingsSectionId }) {
  return (
    <svg className="settings-sidebar__icon" viewBox="0 0 24 24" width="18" height="18" aria-hidden="true" focusable="false">
      <path d={PATHS[id]} fill="none" stroke="currentColor" strokeWidth="1.7" strokeLinecap="round" strokeLinejoin="round" />
    </svg>
  );
}
