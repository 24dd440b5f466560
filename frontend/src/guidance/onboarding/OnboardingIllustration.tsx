// The slides' small static mock-ups (no data).
import type { OnboardingSlideId } from "./onboardingSlides";

const Bar = ({ width }: { width: number }) => (
  <span className="onboarding-mock__bar">
    <span style={{ width: `${width}%` }} />
  </span>
);

function Home() {
  return (
    <div className="onboarding-mock__tiles">
      {["📋", "🏋️", "💰", "🍽️"].map((icon, index) => (
        <div key={icon} className="onboarding-mock__tile">
          <span className="onboarding-mock__icon">{icon}</span>
          <Bar width={[70, 45, 60, 35][index]} />
        </div>
      ))}
    </div>
  );
}

function Board() {
  return (
    <div className="onboarding-mock__columns">
      {[3, 2, 1].map((count) => (
        <div key={count} className="onboarding-mock__column">
          <div className="onboarding-mock__column-head">
            <span className="onboarding-mock__dot" />
            <Bar width={60} />
            <span className="onboarding-mock__count">{count}</span>
          </div>
          {Array.from({ length: count }, (_, index) => (
            <div key={index} className="onboarding-mock__card" />
          ))}
        </div>
      ))}
    </div>
  );
}

function Ring({ label, unit }: { label: string; unit?: string }) {
  return (
    <div className="onboarding-mock__ring">
      <strong>{label}</strong>
      {unit && <small>{unit}</small>}
    </div>
  );
}

function Workout() {
  return (
    <div className="onboarding-mock__stack">
      <div className="onboarding-mock__row">
        <Ring label="1:30" />
        <span className="onboarding-mock__badge">★ PR</span>
      </div>
      <div className="onboarding-mock__chips">
        <span className="onboarding-mock__chip is-done">60×10</span>
        <span className="onboarding-mock__chip is-done">65×8</span>
        <span className="onboarding-mock__chip">70×6</span>
      </div>
      <Bar width={72} />
    </div>
  );
}

function Tracker() {
  return (
    <div className="onboarding-mock__row">
      <div className="onboarding-mock__habits">
        {[7, 6, 5].map((lit) => (
          <div key={lit} className="onboarding-mock__dots">
            {Array.from({ length: 7 }, (_, index) => (
              <span key={index} className={index < lit ? "is-lit" : undefined} />
            ))}
          </div>
        ))}
      </div>
      <svg className="onboarding-mock__chart" viewBox="0 0 80 40" aria-hidden="true">
        <polyline points="2,36 18,30 32,32 46,20 60,16 78,4" fill="none" stroke="currentColor" strokeWidth="3" strokeLinecap="round" strokeLinejoin="round" />
      </svg>
    </div>
  );
}

function Measurements() {
  return (
    <div className="onboarding-mock__figure">
      <svg viewBox="0 0 40 80" aria-hidden="true">
        <circle cx="20" cy="9" r="7" fill="currentColor" />
        <rect x="11" y="19" width="18" height="30" rx="6" fill="currentColor" />
        <rect x="2" y="21" width="7" height="24" rx="3.5" fill="currentColor" />
        <rect x="31" y="21" width="7" height="24" rx="3.5" fill="currentColor" />
        <rect x="12" y="50" width="7" height="28" rx="3.5" fill="currentColor" />
        <rect x="21" y="50" width="7" height="28" rx="3.5" fill="currentColor" />
      </svg>
      {[
        ["Petto", 102],
        ["Coscia", 58],
        ["Vita", 81],
        ["Braccio", 37],
      ].map(([name, value]) => (
        <span key={name} className="onboarding-mock__chip">
          {name} <strong>{value}</strong>
        </span>
      ))}
    </div>
  );
}

function Nutrition() {
  return (
    <div className="onboarding-mock__row">
      <Ring label="1850" unit="kcal" />
      <div className="onboarding-mock__chips onboarding-mock__chips--column">
        {["P 140g", "C 180g", "F 60g"].map((chip) => (
          <span key={chip} className="onboarding-mock__chip">
            {chip}
          </span>
        ))}
      </div>
    </div>
  );
}

function Recipes() {
  return (
    <div className="onboarding-mock__row">
      {["🥗", "🍝"].map((icon) => (
        <div key={icon} className="onboarding-mock__recipe">
          <span className="onboarding-mock__icon onboarding-mock__icon--large">{icon}</span>
          <Bar width={80} />
          <Bar width={50} />
        </div>
      ))}
    </div>
  );
}

function Wallet() {
  return (
    <div className="onboarding-mock__stack">
      <strong className="onboarding-mock__balance">€ 1.240,50</strong>
      <div className="onboarding-mock__bars">
        {[40, 70, 55, 90, 60, 80].map((height, index) => (
          <span key={index} style={{ height: `${height}%` }} />
        ))}
      </div>
      <div className="onboarding-mock__chips">
        <span className="onboarding-mock__chip is-income">+ 320</span>
        <span className="onboarding-mock__chip is-expense">- 54</span>
      </div>
    </div>
  );
}

function Subscriptions() {
  return (
    <div className="onboarding-mock__stack">
      {[
        ["▶", "€9"],
        ["🎵", "€11"],
        ["☁️", "€5"],
      ].map(([icon, price]) => (
        <div key={icon} className="onboarding-mock__line">
          <span className="onboarding-mock__icon">{icon}</span>
          <Bar width={55} />
          <strong>{price}</strong>
        </div>
      ))}
    </div>
  );
}

function Files() {
  return (
    <div className="onboarding-mock__files">
      {["📁", "📁", "📄", "📄", "📄"].map((icon, index) => (
        <span key={index} className="onboarding-mock__icon onboarding-mock__icon--large">
          {icon}
        </span>
      ))}
    </div>
  );
}

function AiSync() {
  return (
    <div className="onboarding-mock__stack">
      <span className="onboarding-mock__bubble onboarding-mock__bubble--user">Create a full-body routine</span>
      <span className="onboarding-mock__bubble">
        <span className="onboarding-mock__spark">✦</span>
        <Bar width={70} />
      </span>
      <div className="onboarding-mock__line onboarding-mock__sync">
        <span>📱</span>
        <span>⇄</span>
        <span>💻</span>
        <span className="onboarding-mock__chip">🔒 E2EE</span>
      </div>
    </div>
  );
}

const ILLUSTRATIONS: Record<OnboardingSlideId, () => React.JSX.Element> = {
  home: Home,
  board: Board,
  workout: Workout,
  tracker: Tracker,
  measurements: Measurements,
  nutrition: Nutrition,
  recipes: Recipes,
  wallet: Wallet,
  subscriptions: Subscriptions,
  files: Files,
  aisync: AiSync,
};

export function OnboardingIllustration({ slide }: { slide: OnboardingSlideId }) {
  const Drawing = ILLUSTRATIONS[slide];
  return (
    <div className="onboarding-mock" data-slide={slide} aria-hidden="true">
      <Drawing />
    </div>
  );
}
