import type { CSSProperties } from "react";
import { useI18n } from "../i18n/LanguageProvider";
import { BODY_HEAD, BODY_NECK, BODY_OUTLINE, BODY_VIEW_HEIGHT, BODY_VIEW_WIDTH, BODY_ZONES, ZONE_PATHS, type BodyZone } from "./bodyShapes";
import "./body-silhouette.css";

export { BODY_ZONES, type BodyZone };

export interface BodySilhouetteProps {
  /** The zone highlighted now (a focused field, a hovered card or row). */
  activeZone?: BodyZone | null;
  /** Further highlighted zones. */
  activeZones?: readonly BodyZone[];
  /** Heat of zones that are not highlighted, 0 to 1 (clamped). */
  zoneIntensity?: Partial<Record<BodyZone, number>>;
  /** The fill of a highlighted zone, in place of the accent. */
  zoneColors?: Partial<Record<BodyZone, string>>;
  /** Accessible name; the front view's name by default. */
  label?: string;
  className?: string;
}

const clamp01 = (value: number | undefined) => (typeof value === "number" && Number.isFinite(value) ? Math.min(1, Math.max(0, value)) : 0);

/** How a zone is painted: highlighted, heated by its intensity, or resting. */
export function zoneStyle(
  zone: BodyZone,
  { activeZone, activeZones = [], zoneIntensity = {}, zoneColors = {} }: BodySilhouetteProps,
): { state: "active" | "heat" | "rest"; style: CSSProperties } {
  if (zone === activeZone || activeZones.includes(zone)) {
    const color = zoneColors[zone];
    return { state: "active", style: color ? { fill: color } : {} };
  }
  const s = clamp01(zoneIntensity[zone]);
  if (s > 0) {
    const alpha = (value: number) => Number(value.toFixed(3));
    return {
      state: "heat",
      style: {
        fill: `rgba(88, 143, 255, ${alpha(0.16 + 0.56 * s)})`,
        opacity: 0.94,
        filter: `drop-shadow(0 0 ${alpha(4 + 10 * s)}px rgba(78, 128, 255, ${alpha(0.1 + 0.22 * s)}))`,
      },
    };
  }
  return { state: "rest", style: {} };
}

/** A front view of a body whose seven measuring zones can be highlighted or heated. */
export function BodySilhouette(props: BodySilhouetteProps) {
  const { t } = useI18n();
  const label = props.label ?? t("desktop.body.front");
  return (
    <svg
      className={`body-silhouette${props.className ? ` ${props.className}` : ""}`}
      viewBox={`0 0 ${BODY_VIEW_WIDTH} ${BODY_VIEW_HEIGHT}`}
      role="img"
      aria-label={label}
    >
      <g className="body-silhouette__outline">
        <ellipse {...BODY_HEAD} />
        <rect {...BODY_NECK} rx={24} />
        {BODY_OUTLINE.map((path, index) => (
          <path key={index} d={path} />
        ))}
      </g>
      {BODY_ZONES.map((zone) => {
        const { state, style } = zoneStyle(zone, props);
        return (
          <g key={zone} className={`body-silhouette__zone body-silhouette__zone--${state}`} data-zone={zone} data-state={state} style={style}>
            {ZONE_PATHS[zone].map((path, index) => (
              <path key={index} d={path} />
            ))}
          </g>
        );
      })}
    </svg>
  );
}
