import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { MEASUREMENT_MESSAGES, RELOAD_MEASUREMENTS, reloadMeasurements } from "./measurementsStore";

export default defineShellModule({
  id: "measurements",
  sections: ["measurements"],
  headerEntry: "measurements",
  View: lazyView(() => import("./MeasurementsPage")),
  loaders: [
    {
      name: RELOAD_MEASUREMENTS,
      order: 7,
      load: reloadMeasurements,
      failureMessage: MEASUREMENT_MESSAGES.load,
      reloadOnSync: ["measurements"],
    },
  ],
});
