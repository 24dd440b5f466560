// The cards of the proposals an answer carried: tasks, a workout routine, a recipe.
import type { ReactNode } from "react";
import { dateWith, formatUpTo } from "../../shell/format";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { displayText } from "../proposals/blocks";
import type { AiRecipeProposal } from "../proposals/recipeProposal";
import type { AiRoutineProposal } from "../proposals/routineProposal";
import type { AiTaskProposal } from "../proposals/taskProposals";
import { isPlainObject } from "../../shell/isPlainObject";

export type ProposalStatus = "idle" | "loading" | "success" | "error";

const EFFORT_COLORS: Readonly<Record<string, string>> = { Urgente: "#f38ba8", Alta: "#fab387", Normale: "#a6e3a1", Bassa: "#89dceb" };
const NEUTRAL_EFFORT_COLOR = "#9399b2";

interface CardFrameProps {
  header: string;
  status: ProposalStatus;
  approveLabel: string;
  successText: string;
  errorText: string;
  /** Why the action failed, when it said. */
  errorDetail: string | null;
  onApprove: () => void;
  onReject: () => void;
  children: ReactNode;
}

function ProposalCardFrame({ header, status, approveLabel, successText, errorText, errorDetail, onApprove, onReject, children }: CardFrameProps) {
  const { t } = useI18n();
  const busy = status === "loading" || status === "success";
  return (
    <section className="ai-proposal" aria-label={header}>
      <h3 className="ai-proposal__header">{header}</h3>
      {children}
      {status === "success" && (
        <p className="ai-proposal__success" role="status">
          {successText}
        </p>
      )}
      {status === "error" && (
        <div className="ai-proposal__error" role="alert">
          <p>{errorText}</p>
          {errorDetail && <p className="ai-proposal__error-detail">{errorDetail}</p>}
        </div>
      )}
      <div className="ai-proposal__actions">
        <button type="button" className="ai-proposal__approve" disabled={busy} onClick={onApprove}>
          {status === "loading" ? "…" : approveLabel}
        </button>
        <button type="button" className="ai-proposal__reject" disabled={busy} onClick={onReject}>
          {t("ai.proposal.reject")}
        </button>
      </div>
    </section>
  );
}

export interface CardProps<T> {
  proposal: T;
  status: ProposalStatus;
  errorDetail: string | null;
  onApprove: () => void;
  onReject: () => void;
}

/** The name of an entry of the context's list (projects or cols), else nothing. */
function nameIn(context: unknown, list: "projects" | "cols", id: string): string | null {
  const entries = isPlainObject(context) && Array.isArray(context[list]) ? (context[list] as unknown[]) : [];
  const found = entries.find((entry) => isPlainObject(entry) && entry.id === id);
  return isPlainObject(found) && typeof found.name === "string" ? found.name : null;
}

export function TaskProposalCard({ proposal: proposals, context, ...frame }: CardProps<AiTaskProposal[]> & { context: unknown }) {
  const { t, locale } = useI18n();
  return (
    <ProposalCardFrame
      {...frame}
      header={t("ai.proposal.header", { n: proposals.length })}
      approveLabel={t("ai.proposal.approve")}
      successText={t("ai.proposal.success", { n: proposals.length })}
      errorText={t("ai.proposal.error")}
    >
      <ul className="ai-proposal__list">
        {proposals.map((raw, index) => {
          const proposal: AiTaskProposal = isPlainObject(raw) ? raw : {};
          const effort = displayText(proposal.effort);
          const projectId = displayText(proposal.projectId);
          const column = nameIn(context, "cols", displayText(proposal.columnId));
          const due = displayText(proposal.dueDate);
          const notes = displayText(proposal.notes).slice(0, 120);
          return (
            <li key={index} className="ai-proposal__item">
              <div className="ai-proposal__title-row">
                <strong>{displayText(proposal.title)}</strong>
                {effort !== "" && effort !== "Nessuna" && (
                  <span className="ai-proposal__badge" style={{ background: EFFORT_COLORS[effort] ?? NEUTRAL_EFFORT_COLOR }}>
                    {effort}
                  </span>
                )}
              </div>
              <p className="ai-proposal__meta">
                {`${t("ai.proposal.projLabel")}: ${nameIn(context, "projects", projectId) ?? projectId}`}
                {column !== null && ` · ${t("ai.proposal.colLabel")}: ${column}`}
                {due !== "" && ` · ${dateWith(locale, due, { dateStyle: "medium" })}`}
              </p>
              {notes !== "" && <p className="ai-proposal__notes">{notes}</p>}
            </li>
          );
        })}
      </ul>
    </ProposalCardFrame>
  );
}

function setText(set: AiRoutineProposal["exercises"][number]["sets"][number], fallback: string, locale: string): string {
  const parts = [
    set.targetWeightKg !== null ? `${formatUpTo(locale, set.targetWeightKg, 2)}kg` : null,
    set.targetReps !== null ? `${set.targetReps} reps` : null,
    set.targetDurationSeconds !== null ? `${set.targetDurationSeconds}s` : null,
  ].filter((part): part is string => part !== null);
  return parts.length > 0 ? parts.join(" x ") : fallback;
}

export function WorkoutRoutineProposalCard({ proposal, ...frame }: CardProps<AiRoutineProposal>) {
  const { t, locale } = useI18n();
  return (
    <ProposalCardFrame
      {...frame}
      header={t("ai.workoutProposal.header")}
      approveLabel={t("ai.workoutProposal.approve")}
      successText={t("ai.workoutProposal.success")}
      errorText={t("ai.workoutProposal.error")}
    >
      <p className="ai-proposal__name">{proposal.name}</p>
      <ol className="ai-proposal__list ai-proposal__list--numbered">
        {proposal.exercises.map((exercise, index) => (
          <li key={index} className="ai-proposal__item">
            <strong>{`${index + 1}. ${exercise.exerciseTitle}`}</strong>
            <p className="ai-proposal__meta">{exercise.sets.map((set) => setText(set, t("ai.workoutProposal.setFallback"), locale)).join(" · ")}</p>
          </li>
        ))}
      </ol>
    </ProposalCardFrame>
  );
}

export function RecipeProposalCard({ proposal, ...frame }: CardProps<AiRecipeProposal>) {
  const { t, locale } = useI18n();
  const figure = (value: number) => formatUpTo(locale, value, 1);
  const minutes = (proposal.prepMinutes ?? 0) + (proposal.cookMinutes ?? 0);
  return (
    <ProposalCardFrame
      {...frame}
      header={t("ai.recipeProposal.header")}
      approveLabel={t("ai.recipeProposal.approve")}
      successText={t("ai.recipeProposal.success")}
      errorText={t("ai.recipeProposal.error")}
    >
      <p className="ai-proposal__name">{proposal.name}</p>
      {proposal.description !== "" && <p className="ai-proposal__notes">{proposal.description}</p>}
      <p className="ai-proposal__meta">
        {[t(`recipes.meal.${proposal.mealCategory}`), t("ai.recipeProposal.servings", { n: proposal.baseServings }), minutes > 0 ? t("ai.recipeProposal.minutes", { n: minutes }) : null]
          .filter(Boolean)
          .join(" · ")}
      </p>
      <p className="ai-proposal__meta">
        {`${formatUpTo(locale, proposal.kcalTotal, 0)} kcal · ${figure(proposal.proteinG)}g ${t("recipes.macro.protein")} · ${figure(proposal.carbsG)}g ${t("recipes.macro.carbs")} · ${figure(proposal.fatsG)}g ${t("recipes.macro.fats")}`}
      </p>
      <ul className="ai-proposal__list">
        {proposal.ingredients.map((ingredient, index) => (
          <li key={index} className="ai-proposal__ingredient">
            {`• ${ingredient.quantity > 0 ? `${formatUpTo(locale, ingredient.quantity, 2)} ${ingredient.unit} ` : ""}${ingredient.name}`}
          </li>
        ))}
      </ul>
      <p className="ai-proposal__meta">{t("ai.recipeProposal.steps", { n: proposal.steps.length })}</p>
    </ProposalCardFrame>
  );
}
