// The introduction's closing page: fireworks, then home on its own after 3.5 s in view.
import { useEffect, useRef, useState } from "react";
import appIcon from "../../assets/kelvara-app-icon-padded.png";
import { useI18n } from "../../shell/i18n/LanguageProvider";

const PALETTE = ["#C4B5FD", "#A7F3D0", "#FDE68A", "#FFFFFF"];
const BURSTS_AT = [180, 1180];
const FLASHES = 3;
const FLASH_GAP = 220;
const SPARKS = 14;
const SPARK_LIFE = 1100;
export const WELCOME_VISIBLE_MS = 3500;
const TICK = 100;

interface Flash {
  id: number;
  x: number;
  y: number;
  color: string;
}

const prefersReducedMotion = () => typeof window.matchMedia === "function" && window.matchMedia("(prefers-reduced-motion: reduce)").matches;

function useFireworks(): Flash[] {
  const [flashes, setFlashes] = useState<Flash[]>([]);
  useEffect(() => {
    if (prefersReducedMotion()) return undefined;
    const timers: number[] = [];
    let next = 0;
    for (const start of BURSTS_AT)
      for (let flash = 0; flash < FLASHES; flash += 1)
        timers.push(
          window.setTimeout(() => {
            const id = (next += 1);
            const spot = {
              id,
              x: 25 + Math.random() * 50,
              y: 15 + Math.random() * 30,
              color: PALETTE[Math.floor(Math.random() * PALETTE.length)],
            };
            setFlashes((shown) => [...shown, spot]);
            timers.push(window.setTimeout(() => setFlashes((shown) => shown.filter((other) => other.id !== id)), SPARK_LIFE));
          }, start + flash * FLASH_GAP),
        );
    return () => timers.forEach((timer) => window.clearTimeout(timer));
  }, []);
  return flashes;
}

export function WelcomePage({ onContinue }: { onContinue: () => void }) {
  const { t } = useI18n();
  const flashes = useFireworks();
  const done = useRef(false);
  const buttonRef = useRef<HTMLButtonElement>(null);
  // The button and the timer continue only once.
  const proceed = useRef<() => void>(() => undefined);
  proceed.current = () => {
    if (done.current) return;
    done.current = true;
    onContinue();
  };

  useEffect(() => buttonRef.current?.focus(), []);
  useEffect(() => {
    // Counted in ticks, only while the page is in view.
    let visible = 0;
    const timer = window.setInterval(() => {
      if (document.visibilityState !== "visible") return;
      visible += TICK;
      if (visible >= WELCOME_VISIBLE_MS) {
        window.clearInterval(timer);
        proceed.current();
      }
    }, TICK);
    return () => window.clearInterval(timer);
  }, []);

  return (
    <div className="intro-page__content intro-welcome">
      <div className="intro-welcome__fireworks" aria-hidden="true">
        {flashes.map((flash) => (
          <span key={flash.id} className="intro-welcome__flash" style={{ left: `${flash.x}%`, top: `${flash.y}%`, color: flash.color }}>
            {Array.from({ length: SPARKS }, (_, index) => (
              <i key={index} style={{ "--spark-angle": `${(360 / SPARKS) * index}deg` } as React.CSSProperties} />
            ))}
          </span>
        ))}
      </div>
      <img className="intro-welcome__logo" src={appIcon} alt="" width={112} height={112} />
      <h2 id="intro-page-title">{t("intro.welcome.title")}</h2>
      <p className="intro-welcome__motto">{t("intro.welcome.motto")}</p>
      <button ref={buttonRef} type="button" className="intro-button intro-button--primary" onClick={() => proceed.current()}>
        {t("intro.welcome.home")}
      </button>
    </div>
  );
}
