// A section's quick-guide card: dismissed by its close button or after 20 s (paused while pressed).
import { useEffect, useRef, useState } from "react";
import type { TutorialCardId } from "../tutorialCardIds";
import { CARD_BADGE, CARD_CLOSE_LABEL, CARD_DURATION_MS, TUTORIAL_CARDS } from "./tutorialCards";
import { pauseCountdown, resumeCountdown, startCountdown, timeLeft, type Countdown } from "./countdown";
import "../guidance.css";

const INTERACTIVE = "button, a, input, textarea, select, [role='button']";

export default function TutorialCard({ card, onDismiss }: { card: TutorialCardId; onDismiss: (card: TutorialCardId) => void }) {
  const content = TUTORIAL_CARDS[card];
  const [paused, setPaused] = useState(false);
  const countdown = useRef<Countdown>(startCountdown(CARD_DURATION_MS, Date.now()));
  const timer = useRef<number | undefined>(undefined);
  const dismissRef = useRef(() => onDismiss(card));
  dismissRef.current = () => onDismiss(card);

  const schedule = () => {
    window.clearTimeout(timer.current);
    timer.current = window.setTimeout(() => dismissRef.current(), timeLeft(countdown.current, Date.now()));
  };

  useEffect(() => {
    countdown.current = startCountdown(CARD_DURATION_MS, Date.now());
    schedule();
    return () => window.clearTimeout(timer.current);
  }, []);

  useEffect(() => {
    if (!paused) return undefined;
    const release = () => {
      countdown.current = resumeCountdown(countdown.current, Date.now());
      setPaused(false);
      if (timeLeft(countdown.current, Date.now()) <= 0) dismissRef.current();
      else schedule();
    };
    document.addEventListener("pointerup", release);
    document.addEventListener("pointercancel", release);
    return () => {
      document.removeEventListener("pointerup", release);
      document.removeEventListener("pointercancel", release);
    };
  }, [paused]);

  const onPointerDown = (event: React.PointerEvent) => {
    if (event.target instanceof Element && event.target.closest(INTERACTIVE)) return;
    window.clearTimeout(timer.current);
    countdown.current = pauseCountdown(countdown.current, Date.now());
    setPaused(true);
  };

  return (
    <aside
      className={`tutorial-card tutorial-card--${content.tone}${paused ? " is-paused" : ""}`}
      role="dialog"
      aria-modal="false"
      aria-labelledby="tutorial-card-title"
      data-card={card}
      onPointerDown={onPointerDown}
    >
      <div className="tutorial-card__top">
        <span className="tutorial-card__badge">{CARD_BADGE}</span>
        <button type="button" className="tutorial-card__close" aria-label={CARD_CLOSE_LABEL} title={CARD_CLOSE_LABEL} onClick={() => onDismiss(card)}>
          ×
        </button>
      </div>
      <h2 id="tutorial-card-title" className="tutorial-card__title">
        {content.title}
      </h2>
      {content.paragraphs.map((paragraph) => (
        <p key={paragraph} className="tutorial-card__text">
          {paragraph}
        </p>
      ))}
      <div className="tutorial-card__track" aria-hidden="true">
        <span className="tutorial-card__progress" style={{ animationDuration: `${CARD_DURATION_MS}ms` }} />
      </div>
    </aside>
  );
}
