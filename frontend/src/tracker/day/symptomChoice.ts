import { MAX_SYMPTOMS_PER_DAY, type SymptomInput } from "../repository/symptoms";

export type ChosenSymptom = Required<SymptomInput>;

/** Choosing a chosen symptom removes it; a new one takes the lowest free slot (none when three are chosen). */
export function toggleSymptom(chosen: readonly ChosenSymptom[], symptomKey: string): ChosenSymptom[] {
  if (chosen.some((entry) => entry.symptomKey === symptomKey)) return chosen.filter((entry) => entry.symptomKey !== symptomKey);
  const slot = [0, 1, 2].find((candidate) => !chosen.some((entry) => entry.slot === candidate));
  if (slot === undefined || chosen.length >= MAX_SYMPTOMS_PER_DAY) return [...chosen];
  return [...chosen, { slot, symptomKey, intensity: 1, note: "" }].sort((a, b) => a.slot - b.slot);
}
