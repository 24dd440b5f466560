import type { LiveWorkoutState } from "../../live/liveWorkout";
import { LiveBanner } from "./LiveBanner";
import { LiveWorkoutOverlay } from "./LiveWorkoutOverlay";
import "../../styles/workouts.css";

/** The open live workout: the overlay over the whole window, or its banner when minimised. */
export default function LiveWorkoutSurface({ state }: { state: LiveWorkoutState }) {
  return state.view === "expanded" ? <LiveWorkoutOverlay state={state} /> : <LiveBanner state={state} />;
}
