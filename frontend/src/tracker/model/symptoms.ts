// The symptoms offered in the day dialog, in the picker's order.
export const SYMPTOMS: readonly { key: string; textKey: string }[] = [
  { key: "headache", textKey: "tracker.symptom.headache" },
  { key: "migraine", textKey: "tracker.symptom.migraine" },
  { key: "stomach-ache", textKey: "tracker.symptom.stomachAche" },
  { key: "nausea", textKey: "tracker.symptom.nausea" },
  { key: "digestive-discomfort", textKey: "tracker.symptom.digestive" },
  { key: "fever-chills", textKey: "tracker.symptom.feverChills" },
  { key: "sore-throat", textKey: "tracker.symptom.soreThroat" },
  { key: "cold-congestion", textKey: "tracker.symptom.coldCongestion" },
  { key: "cough", textKey: "tracker.symptom.cough" },
  { key: "fatigue", textKey: "tracker.symptom.fatigue" },
  { key: "dizziness", textKey: "tracker.symptom.dizziness" },
  { key: "muscle-pain", textKey: "tracker.symptom.musclePain" },
  { key: "joint-pain", textKey: "tracker.symptom.jointPain" },
  { key: "back-pain", textKey: "tracker.symptom.backPain" },
  { key: "neck-pain", textKey: "tracker.symptom.neckPain" },
  { key: "menstrual-pain", textKey: "tracker.symptom.menstrualPain" },
  { key: "allergy", textKey: "tracker.symptom.allergy" },
  { key: "poor-sleep", textKey: "tracker.symptom.poorSleep" },
  { key: "stress-anxiety", textKey: "tracker.symptom.stressAnxiety" },
  { key: "other", textKey: "tracker.symptom.other" },
];

/** The dictionary key of a stored symptom; keys outside the list show as "other". */
export function symptomTextKey(key: string): string {
  return (SYMPTOMS.find((symptom) => symptom.key === key) ?? SYMPTOMS[SYMPTOMS.length - 1]).textKey;
}
