// The content frame of a guided step's card: badge, progress, title, body and actions.
import { useEffect, useRef, type ReactNode } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";

export interface IntroCardProps {
  badge?: string;
  /** Shown as "current/total" and as a row of segments when `segments` is set. */
  progress?: { current: number; total: number } | null;
  segments?: boolean;
  title: string;
  children?: ReactNode;
  actions?: ReactNode;
  /** Changes whenever the step changes, so the first action takes the focus again. */
  stepKey: string | number;
}

export function IntroCard({ badge, progress, segments = false, title, children, actions, stepKey }: IntroCardProps) {
  const { t } = useI18n();
  const rootRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const first = rootRef.current?.querySelector<HTMLElement>(".intro-card__actions button:not(:disabled)");
    first?.focus({ preventScroll: true });
  }, [stepKey]);
  return (
    <div className="intro-card__content" ref={rootRef}>
      <div className="intro-card__top">
        {badge && <span className="intro-card__badge">{badge}</span>}
        {progress && !segments && <span className="intro-card__progress">{t("intro.progress", progress)}</span>}
      </div>
      {progress && segments && (
        <ol className="intro-card__segments" aria-label={t("intro.progress", progress)}>
          {Array.from({ length: progress.total }, (_, index) => (
            <li key={index} className={index < progress.current ? "is-active" : undefined} />
          ))}
        </ol>
      )}
      <h2 className="intro-card__title">{title}</h2>
      {children}
      {actions && <div className="intro-card__actions">{actions}</div>}
    </div>
  );
}
