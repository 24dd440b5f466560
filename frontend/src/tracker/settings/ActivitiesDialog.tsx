import { useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { activityLabel, pickableActivities } from "../model/activities";
import { TrackerModal } from "../page/TrackerModal";
import { useTrackerActions } from "../page/trackerActions";
import { useTrackerState } from "../store/trackerStore";

/** The sport activities offered in the day's sport pickers: add and remove. */
export function ActivitiesDialog({ onClose }: { onClose: () => void }) {
  const { t } = useI18n();
  const actions = useTrackerActions();
  const { activities } = useTrackerState();
  const [name, setName] = useState("");
  const [failure, setFailure] = useState<string | null>(null);
  const listed = pickableActivities(activities);

  const add = async () => {
    setFailure(null);
    const done = await actions.createActivity(name, t("tracker.activities.error.create"));
    if (done) setName("");
    else setFailure(t("tracker.activities.error.create"));
  };

  const remove = async (id: string) => {
    setFailure(null);
    if (!(await actions.deleteActivity(id, t("tracker.activities.error.delete")))) setFailure(t("tracker.activities.error.delete"));
  };

  return (
    <TrackerModal title={t("tracker.activities.modal.title")} onClose={onClose} cardClassName="tracker-activities">
      <form
        className="tracker-inline-form"
        onSubmit={(event) => {
          event.preventDefault();
          void add();
        }}
      >
        <input
          type="text"
          value={name}
          placeholder={t("tracker.activities.modal.placeholder")}
          aria-label={t("tracker.activities.modal.placeholder")}
          onChange={(event) => setName(event.target.value)}
        />
        <button type="submit" className="btn-primary" disabled={name.trim() === ""}>
          {t("common.add")}
        </button>
      </form>
      {listed.length === 0 ? (
        <p className="empty-panel">{t("tracker.activities.modal.empty")}</p>
      ) : (
        <ul className="tracker-list">
          {listed.map((activity) => {
            const label = activityLabel(t, activity);
            return (
              <li key={activity.id}>
                <span>{label}</span>
                <button
                  type="button"
                  className="tracker-icon-button tracker-icon-button--danger"
                  aria-label={t("tracker.activities.remove", { name: label })}
                  onClick={() => void remove(activity.id)}
                >
                  ×
                </button>
              </li>
            );
          })}
        </ul>
      )}
      {failure && (
        <p className="error-banner" role="alert">
          {failure}
        </p>
      )}
    </TrackerModal>
  );
}
