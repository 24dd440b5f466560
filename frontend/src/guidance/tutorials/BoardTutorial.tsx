// The board's first-visit tutorial: phases, workspaces, menu, assistant and a task's details.
import { useEffect, useMemo, useRef } from "react";
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { AI_BUTTON_SECTIONS } from "../../assistant";
import { selectBoard, getBoardState, updateBoardState, useBoardState } from "../../boards";
import { IntroCard } from "../spotlight/IntroCard";
import { SpotlightLayer } from "../spotlight/SpotlightLayer";
import { firstTaskId, tutorialPhases } from "./boardTutorialSteps";
import type { TutorialProps } from "./WalletTutorial";
import "../guidance.css";

const TINT = "#6366F1";
const TARGETS: Readonly<Record<number, string>> = {
  2: ".board-page .workspace-switcher",
  3: ".board-page__title-row .app-overflow-menu",
  4: ".ai-floating-button",
};

export default function BoardTutorial({ step, onStep, onFinish }: TutorialProps) {
  const { t } = useI18n();
  const shell = useShell();
  const board = useBoardState();
  const selection = useMemo(
    () => selectBoard(board.data, board.selectedProjectId, board.hiddenChildIds, board.aggregateOrder),
    [board.data, board.selectedProjectId, board.hiddenChildIds, board.aggregateOrder],
  );
  const opened = useRef<string | null>(null);
  const aiAvailable = AI_BUTTON_SECTIONS.includes(shell.section);

  // A task the tutorial opened closes with it, also when the tutorial is left half-way.
  useEffect(
    () => () => {
      if (opened.current !== null && getBoardState().selectedTaskId === opened.current) updateBoardState({ selectedTaskId: null });
    },
    [],
  );

  const advance = () => {
    if (step + 1 === 5 && getBoardState().selectedTaskId === null) {
      const taskId = firstTaskId(selection);
      if (taskId) {
        opened.current = taskId;
        updateBoardState({ selectedTaskId: taskId });
      }
    }
    onStep(step + 1);
  };

  const progress = { current: step + 1, total: 6 };
  let title = t("intro.board.title");
  let content: React.ReactNode = <p className="intro-card__text">{t("intro.board.subtitle")}</p>;
  if (step === 1) {
    title = t("intro.board.phases");
    content = (
      <div className="intro-card__phases">
        {tutorialPhases(selection.phases, t).map((phase, index) => (
          <span key={phase.name + index} className="intro-card__phase-wrap">
            {index > 0 && (
              <span className="intro-card__arrow" aria-hidden="true">
                →
              </span>
            )}
            <span className="intro-card__phase" style={{ "--phase-color": phase.color } as React.CSSProperties}>
              {phase.name}
            </span>
          </span>
        ))}
      </div>
    );
  } else if (step === 2) {
    title = t("intro.board.picker");
    content = null;
  } else if (step === 3) {
    title = t("intro.board.menu");
    content = null;
  } else if (step === 4) {
    title = t("intro.board.ai");
    content = null;
  } else if (step === 5) {
    title = t("intro.board.event");
    content = (
      <ul className="intro-card__list">
        <li>{t("intro.board.event.dates")}</li>
        <li>{t("intro.board.event.details")}</li>
        <li>{t("intro.board.event.checklist")}</li>
      </ul>
    );
  }

  const actions =
    step === 5 ? (
      <button type="button" className="intro-button intro-button--primary" onClick={onFinish}>
        {t("intro.start")}
      </button>
    ) : (
      <button type="button" className="intro-button intro-button--primary" onClick={advance}>
        {t("intro.next")}
      </button>
    );

  return (
    <SpotlightLayer
      target={step === 4 && !aiAvailable ? null : (TARGETS[step] ?? null)}
      tint={TINT}
      padding={9}
      radius={step === 4 ? 999 : 18}
      dim={step === 5 ? 0.35 : 0.6}
      label={`${t("intro.label")}: ${title}`}
    >
      <IntroCard stepKey={step} badge={step === 4 ? "Kelvara AI" : undefined} progress={progress} segments title={title} actions={actions}>
        {content}
      </IntroCard>
    </SpotlightLayer>
  );
}
