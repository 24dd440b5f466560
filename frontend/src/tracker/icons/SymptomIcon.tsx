import { LineIcon, dot } from "./LineIcon";

// Small line drawings of the symptoms, 24 × 24.
const head = `${dot(12, 10, 6)}M9 16v5M15 16v5`;

const SYMPTOM_ICON_PATHS: Readonly<Record<string, string>> = {
  headache: `${head}M4 4l2 2M20 4l-2 2M12 1v2`,
  migraine: `${head}M13 5l-2 4h3l-2 4`,
  "stomach-ache": "M9 3v4c0 2-3 3-3 7a6 6 0 0 0 12 0c0-3-2-4-4-4h-2M14 14h.01",
  nausea: `${dot(12, 12, 9)}M8 10h.01M16 10h.01M8 16c1.5-1 2.5 1 4 0s2.5 1 4 0`,
  "digestive-discomfort": "M8 3v5c0 3 8 2 8 6s-8 3-8 7M16 3v3",
  "fever-chills": `M12 3a2 2 0 0 0-2 2v9a4 4 0 1 0 4 0V5a2 2 0 0 0-2-2z${dot(12, 17, 1.5)}`,
  "sore-throat": "M8 3c0 6 8 6 8 0M9 9v12M15 9v12M9 15h6",
  "cold-congestion": "M6 14a4 4 0 0 1 1-7.9A5 5 0 0 1 17 7a4 4 0 0 1 1 7.9zM9 18v2M12 18v3M15 18v2",
  cough: `${dot(8, 12, 5)}M14 10h3M14 12h6M14 14h3`,
  fatigue: "M3 8h15v8H3zM18 11h3v2M6 11v2",
  dizziness: "M12 12a2 2 0 1 1 2-2 4 4 0 1 1-4-4 6 6 0 1 1-6 6 8 8 0 1 1 8 8",
  "muscle-pain": "M5 17c3-1 5-4 6-8l3-4 3 2-2 4c2 1 3 3 3 6M5 17l-1 3h12",
  "joint-pain": `${dot(12, 12, 3)}M4 4l5.9 5.9M20 20l-5.9-5.9`,
  "back-pain": "M12 3v18M9 6h6M8 10h8M9 14h6M10 18h4",
  "neck-pain": `${dot(12, 6, 3.5)}M10 9.5v4M14 9.5v4M5 19c1-3 4-5.5 7-5.5s6 2.5 7 5.5`,
  "menstrual-pain": "M12 3c3 4 6 7.5 6 11a6 6 0 0 1-12 0c0-3.5 3-7 6-11zM10 14h4",
  allergy: `${dot(12, 12, 2)}M12 4v4M12 16v4M4 12h4M16 12h4M6.3 6.3l2.8 2.8M14.9 14.9l2.8 2.8M6.3 17.7l2.8-2.8M14.9 9.1l2.8-2.8`,
  "poor-sleep": "M20 14.5A8 8 0 1 1 9.5 4a6.5 6.5 0 0 0 10.5 10.5zM15 3h4l-4 4h4",
  "stress-anxiety": "M3 12h3l2-5 3 10 3-8 2 3h5",
  other: `${dot(6, 12, 1)}${dot(12, 12, 1)}${dot(18, 12, 1)}`,
};

export function SymptomIcon({ symptomKey, size = 20 }: { symptomKey: string; size?: number }) {
  return <LineIcon className="tracker-symptom-icon" d={SYMPTOM_ICON_PATHS[symptomKey] ?? SYMPTOM_ICON_PATHS.other} size={size} strokeWidth={1.8} />;
}
