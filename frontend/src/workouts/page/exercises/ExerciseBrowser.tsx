import { useEffect, useMemo, useState } from "react";
import { openUrl } from "../../../host/opener";
import { recordDiagnosticEvent } from "../../../shell/diagnostics";
import { errorText } from "../../../shell/errorText";
import { dateFormatter } from "../../../shell/format";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useShell } from "../../../shell/ShellContext";
import { EXERCISE_CATALOG } from "../../catalog/catalog";
import { searchExercises } from "../../catalog/search";
import {
  createCustomExercise,
  loadFavoriteExerciseKeys,
  refreshExerciseCatalog,
  saveFavoriteExerciseKeys,
  upsertCatalogExercise,
} from "../../repository";
import { exerciseItems, type ExerciseItem } from "../../stats/exercises";
import { workoutStore } from "../../store";
import { catalogStore, reloadCatalog } from "../catalogStore";
import { EQUIPMENT_GROUP_OPTIONS, equipmentLabel, muscleLabel, MUSCLE_GROUP_OPTIONS } from "../labels";
import { CustomExerciseDialog } from "./CustomExerciseDialog";
import { ExerciseDetail } from "./ExerciseDetail";
import { MuscleChips } from "./ExerciseParts";
import { GroupMultiSelect } from "./GroupMultiSelect";

const ALL = "tutti";

/** The exercises and favourites tabs: every exercise the user can train or has trained. */
export function ExerciseBrowser({ mode }: { mode: "all" | "favorites" }) {
  const { t, language, locale } = useI18n();
  const day = useMemo(() => dateFormatter(locale, { dateStyle: "medium" }), [locale]);
  const shell = useShell();
  const { data } = workoutStore.use();
  const catalog = catalogStore.use();
  const [favorites, setFavorites] = useState<string[]>([]);
  const [savingFavorite, setSavingFavorite] = useState<string | null>(null);
  const [search, setSearch] = useState("");
  const [muscle, setMuscle] = useState(ALL);
  const [equipment, setEquipment] = useState(ALL);
  const [openKey, setOpenKey] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const [updating, setUpdating] = useState(false);
  const [note, setNote] = useState("");
  const [edits, setEdits] = useState<Record<string, { muscles: string[]; equipment: string[] }>>({});
  const [savingGroups, setSavingGroups] = useState<string | null>(null);

  useEffect(() => {
    void reloadCatalog();
  }, [data.exercises]);
  useEffect(() => {
    loadFavoriteExerciseKeys().then(setFavorites, (error: unknown) => console.error("Loading favourites failed", error));
  }, []);

  const items = useMemo(() => exerciseItems(catalog.rows, data, language, locale, t("desktop.exercise")), [catalog.rows, data, language, locale, t]);
  const withEdits = (item: ExerciseItem): ExerciseItem => {
    const edit = edits[item.key];
    return edit ? { ...item, muscles: edit.muscles, primaryMuscle: edit.muscles[0] ?? "", secondaryMuscles: edit.muscles.slice(1), equipment: edit.equipment } : item;
  };
  const muscleOptions = useMemo(
    () => [...new Set(items.flatMap((item) => item.muscles.map((m) => m.toLowerCase())))].sort((a, b) => muscleLabel(a, language).localeCompare(muscleLabel(b, language), locale)),
    [items, language, locale],
  );
  const equipmentOptions = useMemo(
    () => [...new Set(items.flatMap((item) => item.equipment))].sort((a, b) => equipmentLabel(a, language).localeCompare(equipmentLabel(b, language), locale)),
    [items, language, locale],
  );
  const shown = useMemo(() => {
    const filtered = items
      .filter((item) => mode === "all" || favorites.includes(item.key))
      .filter((item) => muscle === ALL || item.muscles.some((m) => m.toLowerCase() === muscle))
      .filter((item) => equipment === ALL || item.equipment.includes(equipment));
    return searchExercises(filtered, search).map((result) => result.item);
  }, [items, mode, favorites, muscle, equipment, search]);

  const opened = openKey === null ? undefined : items.find((item) => item.key === openKey);
  if (opened) return <ExerciseDetail item={withEdits(opened)} backLabel={mode === "favorites" ? t("workout.nav.favorites") : t("desktop.exercises.2")} onBack={() => setOpenKey(null)} />;

  const toggleFavorite = async (key: string) => {
    const next = favorites.includes(key) ? favorites.filter((k) => k !== key) : [...favorites, key];
    setFavorites(next);
    setSavingFavorite(key);
    try {
      await saveFavoriteExerciseKeys(next);
    } catch (error) {
      console.error("Saving favourites failed", error);
      setNote(t("desktop.favorite.save.error"));
    } finally {
      setSavingFavorite(null);
    }
  };

  const saveGroups = async (item: ExerciseItem, muscles: string[], equipmentKeys: string[]) => {
    setEdits((current) => ({ ...current, [item.key]: { muscles, equipment: equipmentKeys } }));
    setSavingGroups(item.key);
    const done = await shell.runWrite({
      write: () =>
        upsertCatalogExercise({
          key: item.key,
          exerciseTitle: item.exerciseTitle,
          exerciseTemplateId: item.exerciseTemplateId,
          exerciseType: item.exerciseType,
          primaryMuscle: muscles[0] ?? "",
          secondaryMuscles: muscles.slice(1),
          equipment: equipmentKeys,
        }).then(() => true),
      syncModule: "workout",
      after: () => reloadCatalog().then(() => undefined),
      failureMessage: t("desktop.error.while.saving"),
    });
    setSavingGroups(null);
    if (done) setEdits(({ [item.key]: _saved, ...rest }) => rest);
  };

  const updateList = async () => {
    setUpdating(true);
    try {
      const count = await refreshExerciseCatalog();
      await reloadCatalog();
      setNote(t("desktop.catalog.checked", { count }));
    } catch (error) {
      recordDiagnosticEvent({ area: "server", level: "error", title: t("desktop.failed.to.update.exercises"), detail: errorText(error) });
    } finally {
      setUpdating(false);
    }
  };

  const muscleGroupOptions = MUSCLE_GROUP_OPTIONS.map(([key, it, en]) => ({ key, label: language === "en" ? en : it }));
  const equipmentGroupOptions = EQUIPMENT_GROUP_OPTIONS.map(([key, it, en]) => ({ key, label: language === "en" ? en : it }));
  const attribution = EXERCISE_CATALOG.attribution;

  return (
    <div className="workout-browser">
      <header className="workout-browser__head">
        <div>
          <p className="eyebrow">{t("desktop.catalog")}</p>
          <h2>{mode === "favorites" ? t("workout.nav.favorites") : t("desktop.exercises.2")}</h2>
        </div>
        <dl className="workout-counters">
          <div>
            <dt>{t("desktop.total")}</dt>
            <dd>{mode === "favorites" ? favorites.length : items.length}</dd>
          </div>
          <div>
            <dt>{t("desktop.with.muscles")}</dt>
            <dd>{items.filter((item) => item.muscles.length > 0).length}</dd>
          </div>
          <div>
            <dt>{t("desktop.with.equipment")}</dt>
            <dd>{items.filter((item) => item.equipment.length > 0).length}</dd>
          </div>
        </dl>
      </header>
      <div className="workout-filters">
        <input className="workout-search" type="search" value={search} placeholder={t("desktop.search.exercises")} aria-label={t("desktop.search.exercises")} onChange={(event) => setSearch(event.target.value)} />
        <select value={muscle} aria-label={t("desktop.muscles.2")} onChange={(event) => setMuscle(event.target.value)}>
          <option value={ALL}>{t("desktop.muscles.all")}</option>
          {muscleOptions.map((key) => (
            <option key={key} value={key}>
              {muscleLabel(key, language)}
            </option>
          ))}
        </select>
        <select value={equipment} aria-label={t("desktop.equipment")} onChange={(event) => setEquipment(event.target.value)}>
          <option value={ALL}>{t("desktop.equipment.all")}</option>
          {equipmentOptions.map((key) => (
            <option key={key} value={key}>
              {equipmentLabel(key, language)}
            </option>
          ))}
        </select>
        <button type="button" className="btn-secondary" onClick={() => setAdding(true)}>
          {t("desktop.add.custom")}
        </button>
        <button type="button" className="btn-secondary" disabled={updating} onClick={() => void updateList()}>
          {updating ? t("desktop.catalog.updating") : t("desktop.update.list")}
        </button>
        {attribution.url && (
          <button type="button" className="workout-link workout-attribution" onClick={() => void openUrl(attribution.url)}>
            {attribution.label}
          </button>
        )}
      </div>
      {note && (
        <p className="workout-status" role="status">
          {note}
        </p>
      )}
      {catalog.loading && !catalog.loaded ? (
        <p className="empty-panel workout-loading" role="status">{t("desktop.loading.exercises")}</p>
      ) : shown.length === 0 ? (
        <p className="empty-panel">{mode === "favorites" ? t("desktop.no.favorite.exercises.found") : t("desktop.no.exercises.found")}</p>
      ) : (
        <ul className="workout-exercise-list">
          {shown.map((raw) => {
            const item = withEdits(raw);
            const favorite = favorites.includes(item.key);
            return (
              <li key={item.key} className="workout-exercise-row">
                {item.imageUrls[0] ? <img src={item.imageUrls[0]} alt="" className="workout-exercise-row__picture" loading="lazy" /> : <span className="workout-exercise-row__picture workout-exercise-row__picture--empty" aria-hidden="true" />}
                <div className="workout-exercise-row__main">
                  <button type="button" className="workout-link workout-exercise-row__name" onClick={() => setOpenKey(item.key)}>
                    {item.displayName}
                  </button>
                  {!item.isDefault && <span className="workout-tag">{t("desktop.custom")}</span>}
                  {item.muscles.length === 0 && item.equipment.length === 0 ? (
                    <p className="workout-muted">{item.isDefault ? t("desktop.no.muscles.equipment") : t("desktop.empty.assign.muscles.equipment")}</p>
                  ) : (
                    <MuscleChips muscles={item.muscles} equipment={item.equipment} />
                  )}
                  {!item.isDefault && (
                    <div className="workout-exercise-row__groups">
                      <GroupMultiSelect
                        label={t("desktop.muscles.2")}
                        options={muscleGroupOptions}
                        value={item.muscles}
                        onChange={(muscles) => void saveGroups(item, muscles, item.equipment)}
                      />
                      <GroupMultiSelect
                        label="Equipment"
                        options={equipmentGroupOptions}
                        value={item.equipment}
                        onChange={(equipmentKeys) => void saveGroups(item, item.muscles, equipmentKeys)}
                      />
                      {savingGroups === item.key && <span className="workout-muted">{t("desktop.saving")}</span>}
                    </div>
                  )}
                </div>
                <div className="workout-exercise-row__meta">
                  <span>
                    {item.workoutsCount} workout
                  </span>
                  <span>{item.lastPerformed ? day(item.lastPerformed) : t("desktop.never.used")}</span>
                </div>
                <button
                  type="button"
                  className={favorite ? "workout-star is-on" : "workout-star"}
                  aria-pressed={favorite}
                  aria-label={favorite ? t("desktop.remove.from.favorites", { name: item.displayName }) : t("desktop.add.to.favorites", { name: item.displayName })}
                  disabled={savingFavorite === item.key}
                  onClick={() => void toggleFavorite(item.key)}
                >
                  {favorite ? "★" : "☆"}
                </button>
              </li>
            );
          })}
        </ul>
      )}
      {adding && (
        <CustomExerciseDialog
          onClose={() => setAdding(false)}
          onSave={async (input) => {
            await shell.runWrite({
              write: () => createCustomExercise(input),
              syncModule: "workout",
              after: () => reloadCatalog().then(() => undefined),
              failureMessage: t("desktop.error.while.saving"),
              rethrow: true,
            });
          }}
        />
      )}
    </div>
  );
}
