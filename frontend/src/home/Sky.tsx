import type { SkyPhase } from "./greeting";

/** The decorative sun (or moon at night), coloured by the time of day. */
export function Sky({ phase }: { phase: SkyPhase }) {
  return (
    <svg className={`home-sky home-sky--${phase}`} viewBox="0 0 120 120" aria-hidden="true" focusable="false">
      <circle className="home-sky__glow" cx="60" cy="60" r="54" />
      {phase === "night" ? (
        <path className="home-sky__body" d="M76 30a32 32 0 1 0 14 52 26 26 0 1 1-14-52z" />
      ) : (
        <>
          <g className="home-sky__rays">
            {Array.from({ length: 8 }, (_, index) => (
              <line key={index} x1="60" y1="14" x2="60" y2="24" transform={`rotate(${index * 45} 60 60)`} />
            ))}
          </g>
          <circle className="home-sky__body" cx="60" cy="60" r="26" />
        </>
      )}
    </svg>
  );
}
