// Drawn by the shell above every section from the start: it only watches the live workout,
// and the overlay and banner load when one is open.
import { Suspense } from "react";
import { lazyView } from "../../../shell/lazyView";
import { liveWorkoutStore } from "../../live/liveStore";

const LiveWorkoutSurface = lazyView(() => import("./LiveWorkoutSurface"));

export default function LiveWorkoutLayer() {
  const live = liveWorkoutStore.use();
  if (live.phase === "idle") return null;
  return (
    <Suspense fallback={null}>
      <LiveWorkoutSurface state={live} />
    </Suspense>
  );
}
