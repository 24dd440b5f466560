import { useEffect, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { hasUnsavedWork } from "../../shell/leaveGuard";
import { OverflowMenu } from "../../shell/OverflowMenu";
import { useShell } from "../../shell/ShellContext";
import { useDiscardGuard } from "../../shell/useCloseGuard";
import { HEVY_SYNC_FAILED, syncHevyWorkouts } from "../hevy/syncHevy";
import { workoutStore } from "../store";
import { AnalysisTab } from "./analysis/AnalysisTab";
import { DashboardTab } from "./dashboard/DashboardTab";
import { ExerciseBrowser } from "./exercises/ExerciseBrowser";
import { HistoryTab } from "./history/HistoryTab";
import { openLiveSetup } from "./live/liveActions";
import { ManualWorkoutDialog } from "./manual/ManualWorkoutDialog";
import { RecordsTab } from "./records/RecordsTab";
import { RoutinesTab } from "./routines/RoutinesTab";
import "../styles/workouts.css";

const TABS = ["dashboard", "workouts", "records", "exercises", "routines", "favorites", "analysis"] as const;
type Tab = (typeof TABS)[number];

export default function WorkoutsPage() {
  const { t } = useI18n();
  const shell = useShell();
  const state = workoutStore.use();
  const [tab, setTab] = useState<Tab>("dashboard");
  const [manualOpen, setManualOpen] = useState(false);
  const [missingKey, setMissingKey] = useState(false);
  // The routine editor unmounts with its tab: leaving it with unsaved changes asks first.
  const tabGuard = useDiscardGuard<Tab>(hasUnsavedWork, setTab);

  useEffect(() => {
    if (state.hevyKeyConfigured) setMissingKey(false);
  }, [state.hevyKeyConfigured]);

  const syncHevy = async () => {
    if (!state.hevyKeyConfigured) {
      setMissingKey(true);
      return;
    }
    if (!(await syncHevyWorkouts())) shell.reportError(HEVY_SYNC_FAILED);
  };

  return (
    <div className="workout-page" aria-busy={!state.loaded}>
      <header className="workout-topbar">
        <div className="workout-topbar__title">
          <p className="eyebrow">{t("nav.workout")}</p>
          <nav className="workout-tabs" aria-label={t("nav.workout")}>
            {TABS.map((id) => (
              <button
                key={id}
                type="button"
                className={tab === id ? "workout-tab is-active" : "workout-tab"}
                aria-current={tab === id ? "page" : undefined}
                onClick={() => (id === tab ? undefined : tabGuard.request(id))}
              >
                {t(`workout.nav.${id}`)}
              </button>
            ))}
          </nav>
        </div>
        <OverflowMenu
          label="Workout"
          items={[
            { id: "start", label: t("workout.menu.start"), onSelect: () => void openLiveSetup() },
            { id: "log", label: t("workout.menu.log"), onSelect: () => setManualOpen(true) },
            {
              id: "hevy",
              label: state.hevySyncing ? t("workout.syncing") : t("workout.syncHevy"),
              disabled: state.hevySyncing,
              separated: true,
              onSelect: () => void syncHevy(),
            },
          ]}
        />
      </header>
      {missingKey && (
        <div className="workout-notice" role="status">
          <strong>{t("workout.missingKeyTitle")}</strong>
          <p>{t("workout.missingKeyDescription")}</p>
          <button type="button" className="modal-close workout-notice__close" aria-label={t("common.close")} onClick={() => setMissingKey(false)}>
            ×
          </button>
        </div>
      )}
      {state.status !== "" && (
        <p className="workout-status" role="status">
          {state.status}
        </p>
      )}
      <section className="workout-body">
        {tab === "dashboard" && <DashboardTab />}
        {tab === "workouts" && <HistoryTab />}
        {tab === "records" && <RecordsTab />}
        {tab === "exercises" && <ExerciseBrowser mode="all" />}
        {tab === "routines" && <RoutinesTab />}
        {tab === "favorites" && <ExerciseBrowser mode="favorites" />}
        {tab === "analysis" && <AnalysisTab />}
      </section>
      {manualOpen && <ManualWorkoutDialog onClose={() => setManualOpen(false)} />}
      {tabGuard.prompt}
    </div>
  );
}
