import { useEffect, useMemo, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import {
  compareSessionSets,
  momentOf,
  moveInOrder,
  presetOrder,
  reconcileOrder,
  sameTypeNeighbours,
  typeExercises,
  type ComparedSet,
  type ComparisonBlock,
  type SessionView,
} from "../../stats/history";
import { formatUpTo } from "../../../shell/format";
import { round2 } from "../../../shell/rounding";
import { formatKg, formatWorkoutDuration } from "../../stats/sessionFacts";
import { WorkoutDialog } from "../WorkoutDialog";

function Diff({ value, unit = "" }: { value: number; unit?: string }) {
  const { locale } = useI18n();
  const rounded = round2(value);
  const className = rounded > 0 ? "workout-diff is-up" : rounded < 0 ? "workout-diff is-down" : "workout-diff";
  return <span className={className}>{`${rounded > 0 ? "+" : ""}${formatUpTo(locale, rounded, 2)}${unit}`}</span>;
}

const setText = (set: ComparedSet | null, locale: string) =>
  set && set.weightKg !== null ? `${formatUpTo(locale, set.weightKg, 2)} × ${set.reps ?? 0}` : set && set.reps !== null ? `— × ${set.reps}` : "—";

function Comparison({ title, a, b, order, empty, headline }: { title: string; a: SessionView; b: SessionView | null; order: readonly string[]; empty: string; headline: number }) {
  const { t, locale } = useI18n();
  const blocks: ComparisonBlock[] = b ? compareSessionSets(a, b, order, locale) : [];
  return (
    <section className="workout-compare">
      <header>
        <h3>{title}</h3>
        {b ? <Diff value={headline} unit=" kg" /> : <p className="workout-muted">{empty}</p>}
      </header>
      {blocks.map((block) => (
        <div key={block.exerciseTitle} className="workout-compare__block">
          <h4>
            {block.exerciseTitle}
            <span className="workout-muted">
              {" "}
              {block.setsA} / {block.setsB} set · {formatKg(block.volumeA, locale)} / {formatKg(block.volumeB, locale)}
            </span>
          </h4>
          <table>
            <thead>
              <tr>
                <th scope="col">#</th>
                <th scope="col">A</th>
                <th scope="col">B</th>
                <th scope="col">{t("desktop.weight")}</th>
                <th scope="col">{t("desktop.reps")}</th>
                <th scope="col">{t("desktop.volume")}</th>
              </tr>
            </thead>
            <tbody>
              {block.rows.map((row) => (
                <tr key={row.number}>
                  <td>{row.number}</td>
                  <td>{setText(row.a, locale)}</td>
                  <td>{setText(row.b, locale)}</td>
                  <td>
                    <Diff value={row.weightDiff} unit=" kg" />
                  </td>
                  <td>
                    <Diff value={row.repsDiff} />
                  </td>
                  <td>
                    <Diff value={row.volumeDiff} unit=" kg" />
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      ))}
    </section>
  );
}

/** One session: its figures and two set-by-set comparisons with sessions of the same type. */
export function SessionDetail({
  session,
  views,
  order,
  onOrder,
  onBack,
}: {
  session: SessionView;
  views: readonly SessionView[];
  order: string[];
  onOrder: (order: string[]) => void;
  onBack: () => void;
}) {
  const { t, language, locale } = useI18n();
  const [editing, setEditing] = useState(false);
  const [selected, setSelected] = useState<string | null>(null);
  const exercises = useMemo(() => typeExercises(views, session.title, language, locale), [views, session.title, language, locale]);
  const exerciseKeys = exercises.map((exercise) => exercise.key).join("\n");
  useEffect(() => {
    onOrder(reconcileOrder(order, exercises));
    // Runs when the type's exercises change, not on every reorder.
  }, [exerciseKeys]); // eslint-disable-line react-hooks/exhaustive-deps
  const { previous, latestOther } = sameTypeNeighbours(views, session);
  const moment = momentOf(session.date);
  const names = new Map(exercises.map((exercise) => [exercise.key, exercise.name]));
  const current = selected ?? order[0] ?? null;

  return (
    <div className="workout-session-detail">
      <header className="workout-detail__head">
        <button type="button" className="workout-link" onClick={onBack}>
          ← {t("desktop.workouts")}
        </button>
        <h2>{session.title || t("desktop.untitled")}</h2>
        <span>{moment ? moment.toLocaleDateString(locale, { dateStyle: "medium" }) : ""}</span>
        <span>
          {t("desktop.duration")} {formatWorkoutDuration(session.durationSeconds)}
        </span>
        <button type="button" className="btn-secondary" onClick={() => setEditing(true)}>
          {t("desktop.edit.exercise.order")}
        </button>
        <span className="workout-tag">ID: {session.id.slice(0, 8)}…</span>
      </header>
      <div className="workout-cards">
        <article className="summary-card">
          <span>{t("desktop.sets")}</span>
          <strong>{session.sets.length}</strong>
        </article>
        <article className="summary-card">
          <span>{t("desktop.exercises.2")}</span>
          <strong>{session.exerciseCount}</strong>
        </article>
        <article className="summary-card">
          <span>{t("desktop.duration")}</span>
          <strong>{formatWorkoutDuration(session.durationSeconds)}</strong>
        </article>
        <article className="summary-card">
          <span>{t("desktop.volume")}</span>
          <strong>{formatKg(session.volume, locale)}</strong>
        </article>
      </div>
      <Comparison
        title={t("desktop.this.workout.vs.previous")}
        a={session}
        b={previous}
        order={order}
        headline={session.volume - (previous?.volume ?? 0)}
        empty={t("desktop.there.is.no.previous.workout.of.the.same.type.to.compare")}
      />
      {latestOther ? (
        <Comparison title={t("desktop.latest.workout.vs.this.workout")} a={latestOther} b={session} order={order} headline={latestOther.volume - session.volume} empty="" />
      ) : (
        <section className="workout-compare">
          <header>
            <h3>{t("desktop.latest.workout.vs.this.workout")}</h3>
            <p className="workout-muted">{t("desktop.there.is.no.other.workout.of.the.same.type.to.compare")}</p>
          </header>
        </section>
      )}
      {editing && (
        <WorkoutDialog title={t("desktop.edit.exercise.order")} closeLabel={t("common.close")} onClose={() => setEditing(false)}>
          <ol className="workout-order">
            {order.map((key, index) => (
              <li key={key} className={key === current ? "is-selected" : undefined}>
                <button type="button" className="workout-order__name" aria-pressed={key === current} onClick={() => setSelected(key)}>
                  {index + 1}. {names.get(key) ?? key}
                </button>
                <button type="button" className="workout-icon-button" aria-label={`${t("desktop.up")}: ${names.get(key) ?? key}`} onClick={() => onOrder(moveInOrder(order, key, -1))}>
                  ↑
                </button>
                <button type="button" className="workout-icon-button" aria-label={`${t("desktop.down")}: ${names.get(key) ?? key}`} onClick={() => onOrder(moveInOrder(order, key, 1))}>
                  ↓
                </button>
              </li>
            ))}
          </ol>
          <div className="modal-actions">
            <button type="button" className="modal-button modal-button--neutral" onClick={() => onOrder(presetOrder(exercises))}>
              {t("desktop.preset.order")}
            </button>
            <button type="button" className="modal-button modal-button--neutral" disabled={!current} onClick={() => current && onOrder(moveInOrder(order, current, -1))}>
              {t("desktop.up")}
            </button>
            <button type="button" className="modal-button modal-button--neutral" disabled={!current} onClick={() => current && onOrder(moveInOrder(order, current, 1))}>
              {t("desktop.down")}
            </button>
            <button type="button" className="modal-button" onClick={() => setEditing(false)}>
              {t("common.close")}
            </button>
          </div>
        </WorkoutDialog>
      )}
    </div>
  );
}
