import { lazy } from "react";
import { defineShellModule } from "../../shell/moduleTypes";
import { MEASUREMENT_MESSAGES, RELOAD_MEASUREMENTS, reloadMeasurements } from "./measurementsStore";

export default defineShellModule({
  id: "measurements",
  sections: ["measurements"],
  headerEntry: "measurements",
  View: lazy(() => import("./MeasurementsPage")),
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
