// The guided tour of the daily tracker, the habit choice and the sections to show.
import { useEffect, useRef, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { ABOVE_MODALS_ATTRIBUTE } from "../../shell/ModalPortal";
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import type { HeaderSectionId } from "../../shell/sections";
import { showPeriod, trackerStore } from "../../tracker";
import { isHomeStep, isTrackerQuestion, nextTrackerStep, trackerIntroProgress, type TrackerIntroStep, type TrackerQuestion } from "../guidanceRules";
import { IntroCard } from "../spotlight/IntroCard";
import { SpotlightLayer } from "../spotlight/SpotlightLayer";
import { HabitPicker } from "./HabitPicker";
import { WelcomePage } from "./WelcomePage";
import "../guidance.css";

export const TRACKER_INTRO_TINT = "#8B5CF6";
export const TODAY_ROW_SELECTOR = ".tracker-row.is-today";
export const DAY_HABITS_SELECTOR = 'section[aria-labelledby="tracker-day-habits"]';

const QUESTION_ENTRIES: Readonly<Record<TrackerQuestion, HeaderSectionId>> = {
  finances: "wallet",
  workouts: "workout",
  measurements: "measurements",
};

export interface TrackerIntroductionProps {
  step: TrackerIntroStep;
  onStep: (step: TrackerIntroStep) => void;
  onFinish: () => void;
}

function IntroPage({ label, children }: { label: string; children: ReactNode }) {
  const attributes = { [ABOVE_MODALS_ATTRIBUTE]: "" };
  return createPortal(
    <div className="intro-page" role="dialog" aria-modal="true" aria-label={label} {...attributes}>
      {children}
    </div>,
    document.body,
  );
}

export default function TrackerIntroduction({ step, onStep, onFinish }: TrackerIntroductionProps) {
  const { t } = useI18n();
  const shell = useShell();
  const stepRef = useRef(step);
  stepRef.current = step;

  // The tour runs on the current month; the tracker shows habits and reports today's opening meanwhile.
  useEffect(() => {
    const now = new Date();
    if (now.getFullYear() >= 2026) showPeriod({ year: now.getFullYear(), month: now.getMonth() + 1 });
    else trackerStore.update({ month: now.getMonth() + 1 });
    trackerStore.update((state) => ({
      intro: {
        active: true,
        closeSignal: state.intro.closeSignal,
        onTodayOpened: () => {
          if (stepRef.current === "today") onStep("habits");
        },
      },
    }));
    return () => trackerStore.update((state) => ({ intro: { active: false, closeSignal: state.intro.closeSignal } }));
  }, [onStep]);

  const advance = () => {
    const next = nextTrackerStep(step);
    if (next) onStep(next);
  };

  if (step === "habitSelection")
    return (
      <IntroPage label={t("intro.habits.title")}>
        <HabitPicker onSaved={() => onStep("completeHabit")} />
      </IntroPage>
    );
  if (step === "welcome")
    return (
      <IntroPage label={t("intro.welcome.title")}>
        <WelcomePage onContinue={onFinish} />
      </IntroPage>
    );

  const nextButton = (onClick = advance) => (
    <button type="button" className="intro-button intro-button--primary" onClick={onClick}>
      {t("intro.next")}
    </button>
  );

  let body: ReactNode = null;
  let actions: ReactNode = nextButton();
  if (step === "today") {
    body = <p className="intro-card__text">{t("intro.tracker.todayHint")}</p>;
    actions = null;
  } else if (step === "habits") {
    body = (
      <>
        <ul className="intro-card__list">
          <li>{t("intro.tracker.habits.list")}</li>
          <li>{t("intro.tracker.habits.sleep")}</li>
          <li>{t("intro.tracker.habits.sport")}</li>
        </ul>
        <p className="intro-card__text">{t("intro.tracker.habits.more")}</p>
      </>
    );
  } else if (step === "linkedData") {
    body = (
      <div className="intro-card__picture" aria-hidden="true">
        <span>🏋️</span>
        <span>💰</span>
        <span>🍴</span>
        <span className="intro-card__arrow">→</span>
        <span>📅</span>
      </div>
    );
  } else if (step === "completeHabit") {
    actions = nextButton(() => {
      trackerStore.update((state) => ({ intro: { ...state.intro, closeSignal: state.intro.closeSignal + 1 } }));
      shell.navigate("home");
      onStep("finances");
    });
  } else if (isTrackerQuestion(step)) {
    const answer = (visible: boolean) => {
      shell.setHeaderVisibility({ ...shell.headerVisibility, [QUESTION_ENTRIES[step]]: visible });
      advance();
    };
    actions = (
      <>
        <button type="button" className="intro-button intro-button--primary" onClick={() => answer(true)}>
          {t("intro.yes")}
        </button>
        <button type="button" className="intro-button" onClick={() => answer(false)}>
          {t("intro.no")}
        </button>
      </>
    );
  }

  const target = step === "today" ? TODAY_ROW_SELECTOR : step === "completeHabit" ? DAY_HABITS_SELECTOR : null;
  const title = t(`intro.tracker.${step}`);
  return (
    <SpotlightLayer
      target={target}
      interactive={target !== null}
      tint={TRACKER_INTRO_TINT}
      dim={0.56}
      radius={step === "today" ? 16 : 22}
      label={`${t("intro.label")}: ${title}`}
    >
      <IntroCard
        stepKey={step}
        badge={t(isHomeStep(step) ? "intro.tracker.homeBadge" : "intro.tracker.badge")}
        progress={trackerIntroProgress(step)}
        title={title}
        actions={actions}
      >
        {body}
      </IntroCard>
    </SpotlightLayer>
  );
}
