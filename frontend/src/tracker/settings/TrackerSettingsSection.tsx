import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { ActivitiesDialog } from "./ActivitiesDialog";
import { HabitsDialog } from "./HabitsDialog";
import { ImageTagsDialog } from "./ImageTagsDialog";
import { SectionsDialog } from "./SectionsDialog";
import "../styles/tracker.css";

type Card = "sections" | "habits" | "tags" | "activities";

const CARDS: readonly Card[] = ["sections", "habits", "tags", "activities"];

/** The settings panel's tracker section: four cards, each opening its dialog. */
export default function TrackerSettingsSection() {
  const { t } = useI18n();
  const [open, setOpen] = useState<Card | null>(null);
  const close = () => setOpen(null);
  return (
    <div className="tracker-settings">
      <header className="tracker-settings__head">
        <p className="eyebrow">{t("nav.tracker")}</p>
        <h2>{t("settings.tracker.title")}</h2>
      </header>
      <div className="tracker-settings__cards">
        {CARDS.map((card) => (
          <article key={card} className="tracker-settings__card">
            <h3>{t(`settings.tracker.${card}.title`)}</h3>
            <p>{t(`settings.tracker.${card}.description`)}</p>
            <button type="button" className="btn-secondary" onClick={() => setOpen(card)}>
              {t(`settings.tracker.${card}.action`)}
            </button>
          </article>
        ))}
      </div>
      {open === "sections" && <SectionsDialog onClose={close} />}
      {open === "habits" && <HabitsDialog onClose={close} />}
      {open === "tags" && <ImageTagsDialog onClose={close} />}
      {open === "activities" && <ActivitiesDialog onClose={close} />}
    </div>
  );
}
