// The whole Hevy log through the native command, mapped to import records.
import { assertOnlineFeatureAllowed } from "../../account";
import { invokeCommand } from "../../host";
import { mapHevyWorkout, type HevyWorkoutRecord } from "./mapHevy";

export async function fetchHevyWorkouts(apiKey: string): Promise<HevyWorkoutRecord[]> {
  assertOnlineFeatureAllowed();
  const raw = await invokeCommand<unknown>("fetch_hevy_workouts", { apiKey });
  return (Array.isArray(raw) ? raw : []).map(mapHevyWorkout).filter((record) => record !== null);
}
