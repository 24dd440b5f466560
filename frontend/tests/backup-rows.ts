// Representative rows for every table a backup carries, in the file's row shape, and a way to
// put them into a database. `count` rows per table (related rows point at existing parents).
import type { SqlDatabase, SqlValue } from "../src/host";
import { BACKUP_TABLES } from "../src/backup";

type Rows = Record<string, Record<string, SqlValue>[]>;

const PIXEL = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

/** A data URL of about `bytes` characters (a real PNG followed by padding Base64 is not needed: text only is checked). */
export function pictureOf(bytes: number, seed: number): string {
  const body = bytes > PIXEL.length ? PIXEL.slice(0, -2) + "A".repeat(Math.max(0, bytes - PIXEL.length)) + "==" : PIXEL;
  return `data:image/png;base64,${body.slice(0, -4)}${String(seed % 10)}AA==`;
}

const day = (i: number) => new Date(Date.UTC(2024, 0, 1 + i)).toISOString().slice(0, 10);
const stamp = (i: number) => new Date(Date.UTC(2024, 0, 1, 0, 0, i)).toISOString();
const pick = <T>(list: readonly T[], i: number): T => list[i % list.length];
const words = ["Città", "caffè ☕", "corsa 🏃", "Ünïcödé", "line\nbreak", 'quote "x"', "semplice"];

export interface BackupRowOptions {
  count: number;
  /** Characters of each picture (tracker, wardrobe, recipe). */
  pictureChars?: number;
  /** Characters of each long note. */
  noteChars?: number;
  /** Prefix of every id, so two sets do not collide. */
  prefix?: string;
}

/** Rows for all 42 tables, as an export writes them. */
export function sampleBackupRows({ count, pictureChars = 200, noteChars = 40, prefix = "s" }: BackupRowOptions): Rows {
  const n = Array.from({ length: count }, (_, i) => i);
  const id = (kind: string, i: number) => `${prefix}-${kind}-${i}`;
  const note = (i: number) => `${pick(words, i)} ${"nota ".repeat(Math.ceil(noteChars / 5))}`.slice(0, Math.max(noteChars, 10));
  const picture = (i: number) => pictureOf(pictureChars, i);
  return {
    projects: n.map((i) => ({
      id: id("project", i), name: `Progetto ${pick(words, i)} ${i}`, description: note(i), show_in_all_workspaces: i % 2, accent: "#6d7d63",
      icon: "🗂️", status: pick(["active", "archived"], i), parent_project_id: i > 0 && i % 3 === 0 ? id("project", i - 1) : null, created_at: stamp(i),
    })),
    boardColumns: n.map((i) => ({ id: id("column", i), project_id: id("project", i), name: pick(["Da fare", "In corso", "Fatto"], i), color: "#5450ff", icon: "circle-solid", position: i })),
    tasks: n.map((i) => ({
      id: id("task", i), project_id: id("project", i), column_id: id("column", i), title: `Compito ${pick(words, i)} ${i}`, notes: `<p>${note(i)}</p>`,
      effort: pick(["Urgente", "Alta", "Normale"], i), lane: "general", position: i, start_date: i % 2 ? day(i) : null, due_date: i % 3 ? day(i + 3) : null,
      timeline_color: i % 2 ? "#ff0000" : null, created_at: stamp(i), updated_at: stamp(i + 1),
    })),
    checklistItems: n.map((i) => ({ id: id("check", i), task_id: id("task", i), label: `Voce ${i}`, completed: i % 2, due_date: i % 2 ? day(i) : null, position: i, created_at: stamp(i) })),
    trackerEntries: n.map((i) => ({
      date: day(i), weight_kg: 70 + i / 10, did_workout: i % 2, workout_type: i % 2 ? "Corsa" : null, workout_minutes: i % 2 ? 30 + i : null, steps_over_8000: 1,
      read_book: 0, skincare: 1, meditation: i % 2, creatine: 0, supplements: 1, avoided_reels: 0, custom_habits: i % 2 ? '{"custom-a1":true,"custom-b2":false}' : "{}",
      kcal_total: i % 2 ? 2000 + i : null, protein_g: 120.5, carbs_g: null, sugars_g: 30.25, fats_g: 60, notes: note(i), updated_at: stamp(i),
    })),
    trackerSportEntries: n.map((i) => ({ id: id("sport", i), date: day(i), activity_type: "Corsa", minutes: i % 2 ? 45 : null, created_at: stamp(i), updated_at: stamp(i) })),
    trackerSymptomEntries: n.map((i) => ({ id: id("symptom", i), date: day(i), slot: i % 3, symptom_key: "headache", intensity: 1 + (i % 5), note: note(i), created_at: stamp(i), updated_at: stamp(i) })),
    trackerSleepEntries: n.map((i) => ({
      id: id("sleep", i), date: day(i), bedtime_minutes: 1380, wake_minutes: 420, duration_minutes: 480, quality: i % 2 ? 4 : null, note: note(i), created_at: stamp(i), updated_at: stamp(i),
    })),
    measurementEntries: n.map((i) => ({
      date: day(i), bicep_left: 35.5, bicep_right: 35.7, forearm_left: null, forearm_right: 28, chest: 100 + i, waist: 80.25, hips: 95, quadriceps_left: 55,
      quadriceps_right: 55.5, calf_left: 38, calf_right: null, updated_at: stamp(i),
    })),
    trackerWorkoutActivities: n.map((i) => ({ id: id("activity", i), name: `Sport ${prefix} ${i}`, position: 20 + i, created_at: stamp(i) })),
    trackerImages: n.map((i) => ({ id: id("image", i), date: day(i), image_data_url: picture(i), tag_id: i % 2 ? id("tag", i) : null, created_at: stamp(i), updated_at: stamp(i) })),
    trackerImageTags: n.map((i) => ({ id: id("tag", i), name: `Tag ${prefix} ${i}`, color: "#123456", position: 10 + i, created_at: stamp(i), updated_at: stamp(i) })),
    trackerHabitPreferences: n.map((i) => ({ habit_key: `custom-${prefix}${i}`, label: `Abitudine ${i}`, color: "#5f72ff", hidden: i % 2, position: 10 + i })),
    timeDurnixActivities: n.map((i) => ({ id: id("time", i), name: `Attività ${prefix} ${i}`, color: "#8ad8a8", position: 5 + i, archived: i % 2, created_at: stamp(i), updated_at: stamp(i) })),
    timeDurnixBlocks: n.map((i) => ({
      id: id("block", i), activity_id: id("time", i), date: day(i), started_at: `${day(i)}T08:00:00.000Z`, ended_at: `${day(i)}T09:30:00.000Z`, note: note(i), created_at: stamp(i), updated_at: stamp(i),
    })),
    subscriptionCategoryPreferences: n.map((i) => ({ category_key: `${prefix}-category-${i}`, label: `Categoria ${i}`, color: "#4fd37b", position: 10 + i, created_at: stamp(i), updated_at: stamp(i) })),
    subscriptions: n.map((i) => ({
      id: id("subscription", i), status: "active", excluded_from_totals: i % 2, name: `Servizio ${i}`, total_price: 9.99 + i, my_share_price: 4.5, frequency: "monthly",
      platform: "Web", billing_source: "carta", renewal_date: day(i + 30), end_date: i % 2 ? day(i + 400) : null, category: `${prefix}-category-${i}`, sharing: "individuale",
      shared_people: '["Ada","Bruno"]', wallet_account_id: i % 2 ? "account-1" : null, wallet_auto_add: i % 2, wallet_category_id: null, wallet_last_synced_date: i % 2 ? day(i) : null,
      created_at: stamp(i), updated_at: stamp(i),
    })),
    fileDevices: n.map((i) => ({ id: id("device", i), name: `Disco ${i}`, type: pick(["PC", "NAS", "Cloud", "Altro"], i), color: "#7f8da3", notes: note(i), created_at: stamp(i), updated_at: stamp(i) })),
    fileFolders: n.map((i) => ({
      id: id("folder", i), parent_id: i > 0 ? id("folder", i - 1) : null, name: `Cartella ${i}`, primary_device_id: id("device", i), path: `/home/u/cartella-${i}`,
      last_modified_at: i % 2 ? stamp(i) : null, notes: note(i), tags: '["lavoro"]', created_at: stamp(i), updated_at: stamp(i),
    })),
    fileBackups: n.map((i) => ({
      id: id("backup", i), folder_id: id("folder", i), destination_device_id: id("device", i), backup_type: pick(["Completo", "Parziale", "Archivio storico"], i),
      method: pick(["Manuale", "Automatico"], i), path: `/mnt/backup/${i}`, last_backup_at: i % 2 ? stamp(i) : null, notes: note(i), status: pick(["updated", "needs_update"], i),
      created_at: stamp(i), updated_at: stamp(i),
    })),
    walletInvestments: n.map((i) => ({
      id: id("investment", i), name: `ETF ${i}`, type: pick(["stock_etf", "bond", "gold"], i), platform: "Broker", withdrawal_account_id: null, notes: note(i),
      target_amount: i % 2 ? 10000 : null, currency: pick(["EUR", "USD"], i), created_on: day(i), created_at: stamp(i), updated_at: stamp(i),
    })),
    walletInvestmentSnapshots: n.map((i) => ({
      id: id("snapshot", i), investment_id: id("investment", i), reference_month: day(i).slice(0, 7), total_value: 1000.5 + i, contributions: 100, withdrawals: 0,
      notes: note(i), source: pick(["manual", "automatic"], i), is_estimated: i % 2, created_at: stamp(i), updated_at: stamp(i),
    })),
    wardrobeItems: n.map((i) => ({
      id: id("item", i), name: `Capo ${i}`, category: "top", main_color: "#ffffff", main_color_name: "Bianco", ownership_status: pick(["owned", "to_buy", "to_sell"], i),
      season: '["estate"]', image_data_url: i % 3 === 0 ? null : i % 3 === 1 ? picture(i) : "https://images.example.com/capo.webp", notes: note(i), created_at: stamp(i), updated_at: stamp(i),
    })),
    outfits: n.map((i) => ({ id: id("outfit", i), name: `Outfit ${i}`, occasion: i % 2 ? "lavoro" : null, season: i % 2 ? "estate" : null, notes: note(i), created_at: stamp(i), updated_at: stamp(i) })),
    outfitItems: n.map((i) => ({ id: id("outfit-item", i), outfit_id: id("outfit", i), wardrobe_item_id: id("item", i) })),
    readingItems: n.map((i) => ({
      id: id("book", i), status: pick(["letto", "da-leggere"], i), title: `Libro ${pick(words, i)}`, reading_year: i % 2 ? 2024 : null, rating: i % 2 ? "buono" : null,
      category: "altro", summary: note(i), notes: JSON.stringify([{ id: "n1", title: "Nota", content: note(i), color: "#f9e566" }]), created_at: stamp(i), updated_at: stamp(i),
    })),
    quarterGoals: n.map((i) => ({
      id: id("goal", i), year: 2024, quarter: 1 + (i % 4), title: `Obiettivo ${i}`, metric_label: "km", start_value: 0, current_value: 12.5, target_value: 100, perceived_progress: 40,
      status: "on-track", key_results: '[{"id":"k1","title":"Correre","done":false}]', weekly_tracking: "[]", reality_worked: note(i), reality_to_improve: "", reality_motivation: "",
      created_at: stamp(i), updated_at: stamp(i),
    })),
    workoutRoutines: n.map((i) => ({ id: id("routine", i), name: `Scheda ${i}`, color: "#4fd37b", position: i, created_at: stamp(i) })),
    workoutRoutineExercises: n.map((i) => ({ id: id("routine-exercise", i), routine_id: id("routine", i), catalog_key: "repdb:squat", exercise_title: "Squat", position: i, created_at: stamp(i) })),
    workoutRoutineSets: n.map((i) => ({
      id: id("routine-set", i), routine_exercise_id: id("routine-exercise", i), set_index: i, target_reps: i % 2 ? 10 : null, target_weight_kg: i % 2 ? 60.5 : null,
      target_duration_seconds: null, rest_seconds: 90, created_at: stamp(i),
    })),
    workoutSessions: n.map((i) => ({
      id: id("session", i), source: pick(["manual", "hevy"], i), external_id: i % 2 ? `ext-${prefix}-${i}` : null, title: `Allenamento ${i}`, performed_on: i % 4 === 3 ? null : day(i),
      started_at: stamp(i), ended_at: stamp(i + 3600), duration_seconds: 3600, notes: note(i), ignored: 0, routine_id: i % 2 ? id("routine", i) : null,
      raw_payload: i % 2 ? JSON.stringify({ id: i, exercises: [] }) : null, created_at: stamp(i), updated_at: stamp(i),
    })),
    workoutExercises: n.map((i) => ({ id: id("exercise", i), workout_id: id("session", i), exercise_title: "Panca piana", exercise_template_id: i % 2 ? "T1" : null, notes: note(i), position: i, created_at: stamp(i) })),
    workoutExerciseCatalog: n.map((i) => ({ catalog_key: `name:${prefix}-esercizio-${i}`, exercise_title: `Esercizio ${prefix} ${i}`, exercise_template_id: null, muscles: '["chest"]', equipment: "[]", updated_at: stamp(i) })),
    workoutSetEntries: n.map((i) => ({
      id: id("set", i), workout_exercise_id: id("exercise", i), set_index: i, reps: 8, weight_kg: 80.5, distance_meters: null, duration_seconds: null, set_type: i % 2 ? "normal" : null,
      raw_payload: null, created_at: stamp(i),
    })),
    workoutSyncStates: n.map((i) => ({ source_key: `${prefix}-source-${i}`, last_sync_ts: i % 2 ? stamp(i) : null, cursor: i % 2 ? `c${i}` : null })),
    nutritionFoods: n.map((i) => ({
      id: id("food", i), name: `Cibo ${pick(words, i)} ${i}`, brand: i % 2 ? "Marca" : null, barcode: i % 2 ? `80000000${i}` : null, category: "Altro", kcal_per_100g: 120,
      carbs_per_100g: 20.5, protein_per_100g: 5, fats_per_100g: 2, sugars_per_100g: i % 2 ? 3 : null, salt_per_100g: null, default_grams: 100, created_at: stamp(i), updated_at: stamp(i),
    })),
    nutritionMealEntries: n.map((i) => ({ id: id("meal", i), date: day(i), meal_type: "lunch", food_id: id("food", i), grams: 150, created_at: stamp(i), updated_at: stamp(i) })),
    nutritionPlannerEntries: n.map((i) => ({ id: id("plan", i), weekday: i % 7, meal_slot: "dinner", food_id: id("food", i), grams: 80, position: i, created_at: stamp(i), updated_at: stamp(i) })),
    recipes: n.map((i) => ({
      id: id("recipe", i), name: `Ricetta ${pick(words, i)} ${i}`, description: note(i), base_servings: 2, prep_minutes: i % 2 ? 10 : null, cook_minutes: 20, meal_category: "lunch",
      tags: '["veloce"]', kcal_total: 500, protein_g: 20, carbs_g: 60.5, fats_g: 10, notes: note(i), created_at: stamp(i), updated_at: stamp(i),
    })),
    recipeIngredients: n.map((i) => ({ id: id("ingredient", i), recipe_id: id("recipe", i), position: i, name: "Farina", quantity: 200, unit: "g", category: "dispensa", optional: i % 2, notes: "" })),
    recipeSteps: n.map((i) => ({ id: id("step", i), recipe_id: id("recipe", i), position: i, text: note(i), timer_seconds: i % 2 ? 300 : null })),
    recipeImages: n.map((i) => ({ id: id("recipe-image", i), recipe_id: id("recipe", i), image_data_url: picture(i), created_at: stamp(i), updated_at: stamp(i) })),
  };
}

/** Writes the rows with plain INSERTs (in one transaction, many rows a statement). */
export async function insertBackupRows(db: SqlDatabase, rows: Rows): Promise<void> {
  await db.transaction(async (tx) => {
    for (const table of BACKUP_TABLES) {
      const list = rows[table.key] ?? [];
      for (let start = 0; start < list.length; ) {
        let params = 0;
        let chars = 0;
        let end = start;
        while (end < list.length && params + table.columns.length <= 200 && chars < 4_000_000) {
          params += table.columns.length;
          for (const column of table.columns) {
            const value = list[end][column];
            chars += typeof value === "string" ? value.length : 8;
          }
          end += 1;
        }
        let p = 0;
        const tuples = list.slice(start, end).map(() => `(${table.columns.map(() => `$${++p}`).join(", ")})`);
        await tx.execute(
          `INSERT INTO ${table.table} (${table.columns.join(", ")}) VALUES ${tuples.join(", ")}`,
          list.slice(start, end).flatMap((row) => table.columns.map((column) => row[column] ?? null)),
        );
        start = end;
      }
    }
  });
}
