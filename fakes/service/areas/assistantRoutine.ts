// The answer to a message sent from the routines tab: like the real assistant, the stand-in
// proposes a routine over exercises of the catalogue lines it was sent, named exactly as
// those lines name them, in a fenced workout-routine-proposal block.

/** How many exercises the proposed routine holds. */
const ROUTINE_EXERCISES = 3;

interface CatalogLine {
  id: string;
  name: string;
  type: string;
}

// "%7C", "%0D", "%0A" first and "%25" last, the reverse of the client's escaping.
const unescapeField = (field: string) =>
  field.replaceAll("%7C", "|").replaceAll("%0D", "\r").replaceAll("%0A", "\n").replaceAll("%25", "%");

function catalogLine(line: unknown): CatalogLine | null {
  if (typeof line !== "string") return null;
  const fields = line.split("|");
  if (fields.length !== 6 || fields[1] === "") return null;
  return { id: fields[0], name: unescapeField(fields[1]), type: fields[5] };
}

function contextObject(context: unknown): Record<string, unknown> | null {
  let value = context;
  if (typeof value === "string") {
    try {
      value = JSON.parse(value);
    } catch {
      return null;
    }
  }
  return value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
}

/** The proposed routine when the context allows creating one and lists the catalogue; else null. */
export function routineProposal(context: unknown, locale: unknown): Record<string, unknown> | null {
  const parsed = contextObject(context);
  if (parsed?.allowRoutineCreation !== true || !Array.isArray(parsed.exerciseCatalog)) return null;
  const lines = parsed.exerciseCatalog.map(catalogLine).filter((line): line is CatalogLine => line !== null);
  const weighted = lines.filter((line) => line.type === "weight_reps");
  const picked = (weighted.length >= ROUTINE_EXERCISES ? weighted : lines).slice(0, ROUTINE_EXERCISES);
  if (picked.length === 0) return null;
  return {
    name: locale === "en" ? "Kelvara routine" : "Scheda Kelvara",
    color: "#4784ff",
    exercises: picked.map((line, index) => ({
      exerciseTitle: line.name,
      catalogKey: line.id,
      sets: Array.from({ length: 3 }, () => ({ targetReps: 10, targetWeightKg: index === 0 ? 20 : null, targetDurationSeconds: null, restSeconds: 90 })),
    })),
  };
}

/** The whole answer: a sentence and the block. */
export function routineAnswer(proposal: Record<string, unknown>, locale: unknown): string {
  const lead = locale === "en" ? "Here is a routine built from your catalogue:" : "Ecco una scheda costruita dal tuo catalogo:";
  return `${lead}\n\n\`\`\`workout-routine-proposal\n${JSON.stringify(proposal, null, 2)}\n\`\`\``;
}
