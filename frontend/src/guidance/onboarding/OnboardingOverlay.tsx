// First-run presentation: the language step, then one slide per section.
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties, type RefObject } from "react";
// Twice its drawn size: an image this small is decoded as the page paints, a much larger one may
// be decoded only after the step is on screen.
import appIcon from "../../assets/kelvara-app-icon-176.png";
import { announceTakeOver, continueAnimations, PRERENDERED_ONBOARDING_ID, SHOWN_AT_ATTRIBUTE } from "../../shell/firstFrame/firstFrame";
import { ModalPortal } from "../../shell/ModalPortal";
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { LANGUAGE_OPTIONS, type AppLanguage } from "../../shell/i18n/language";
import { ONBOARDING_STEP_COUNT, onboardingSegments } from "../guidanceRules";
import { OnboardingIllustration } from "./OnboardingIllustration";
import { ONBOARDING_SLIDES } from "./onboardingSlides";
import "../../styles/settings.css";
import "../guidance.css";

export default function OnboardingOverlay({ onComplete }: { onComplete: () => void }) {
  const shell = useShell();
  const [step, setStep] = useState(0);
  const titleRef = useRef<HTMLHeadingElement>(null);
  const overlayRef = useRef<HTMLDivElement>(null);

  useEffect(() => titleRef.current?.focus(), [step]);
  // The first step the page drew before the script ran gives way to this one in the same
  // frame, its fade going on from where the drawn one's had got to.
  useLayoutEffect(() => {
    const drawn = document.getElementById(PRERENDERED_ONBOARDING_ID);
    if (!drawn) return;
    continueAnimations(overlayRef.current, drawn.getAttribute(SHOWN_AT_ATTRIBUTE));
    drawn.remove();
    announceTakeOver("onboarding", overlayRef.current);
  }, []);

  // A modal layer: focus stays inside, and the page behind (the header too) is inert.
  return (
    <ModalPortal className="onboarding" ref={overlayRef} style={stepStyle(step)} data-step={step}>
      <OnboardingContent
        step={step}
        language={shell.language}
        titleRef={titleRef}
        onLanguage={shell.changeLanguage}
        onNext={() => setStep(step + 1)}
        onComplete={onComplete}
      />
    </ModalPortal>
  );
}

interface StepProps {
  step: number;
  language: AppLanguage;
  titleRef?: RefObject<HTMLHeadingElement | null>;
  onLanguage: (language: AppLanguage) => void;
  onNext: () => void;
  onComplete: () => void;
}

function stepStyle(step: number): CSSProperties | undefined {
  const slide = step > 0 ? ONBOARDING_SLIDES[step - 1] : null;
  return slide ? ({ "--onboarding-accent": slide.accent, "--onboarding-soft": slide.soft } as CSSProperties) : undefined;
}

/** The overlay at one step as the build draws it into the page, before the script runs. */
export function OnboardingWindow({ id, ...props }: StepProps & { id?: string }) {
  return (
    <div className="onboarding" id={id} style={stepStyle(props.step)} data-step={props.step}>
      <OnboardingContent {...props} />
    </div>
  );
}

function OnboardingContent({ step, language, titleRef, onLanguage, onNext, onComplete }: StepProps) {
  const { t } = useI18n();
  const slide = step > 0 ? ONBOARDING_SLIDES[step - 1] : null;
  const last = step === ONBOARDING_STEP_COUNT - 1;

  return (
    <div className="onboarding__window" role="dialog" aria-modal="true" aria-labelledby="onboarding-title">
      <header className="onboarding__head">
        <ol className="onboarding__progress" aria-label={t("intro.progress", { current: step + 1, total: ONBOARDING_STEP_COUNT })}>
          {onboardingSegments(step).map((active, index) => (
            <li key={index} className={active ? "is-active" : undefined} />
          ))}
        </ol>
        <button type="button" className="onboarding__skip" onClick={onComplete}>
          {t("onboarding.skip")}
        </button>
      </header>
      <div className="onboarding__body" key={step}>
        {slide === null ? (
          <div className="onboarding__language">
            <img className="onboarding__app-icon" src={appIcon} alt="" width={88} height={88} />
            <p className="onboarding__eyebrow">{t("onboarding.language.eyebrow")}</p>
            <h2 id="onboarding-title" ref={titleRef} tabIndex={-1}>
              {t("onboarding.language.title")}
            </h2>
            <p className="onboarding__subtitle">{t("onboarding.language.subtitle")}</p>
            <div className="onboarding__languages" role="radiogroup" aria-labelledby="onboarding-title">
              {LANGUAGE_OPTIONS.map((option) => (
                <button
                  key={option.id}
                  type="button"
                  role="radio"
                  aria-checked={language === option.id}
                  className={`onboarding__language-option${language === option.id ? " is-active" : ""}`}
                  onClick={() => onLanguage(option.id)}
                >
                  <span className={`settings-language-flag ${option.flagClass}`} aria-hidden="true" />
                  {t(option.labelKey)}
                </button>
              ))}
            </div>
            <p className="onboarding__note">{t("onboarding.language.note")}</p>
          </div>
        ) : (
          <div className="onboarding__slide" data-slide={slide.id}>
            <OnboardingIllustration slide={slide.id} />
            <h2 id="onboarding-title" ref={titleRef} tabIndex={-1}>
              {t(slide.titleKey)}
            </h2>
            <p className="onboarding__subtitle">{t(slide.subtitleKey)}</p>
            <ul className="onboarding__features">
              {slide.featureKeys.map((key) => (
                <li key={key}>
                  <span className="onboarding__check" aria-hidden="true">
                    ✓
                  </span>
                  {t(key)}
                </li>
              ))}
            </ul>
          </div>
        )}
      </div>
      <footer className="onboarding__foot">
        <button type="button" className="onboarding__next" onClick={() => (last ? onComplete() : onNext())}>
          {t(last ? "onboarding.start" : "onboarding.next")}
        </button>
      </footer>
    </div>
  );
}
