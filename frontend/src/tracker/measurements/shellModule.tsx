import { lazyView } from "../../shell/lazyView";
import { defineShellModule } from "../../shell/moduleTypes";
import { MEASUREMENT_MESSAGES, RELOAD_MEASUREMENTS } from "./measurementMessages";

export default defineShellModule({
  id: "measurements",
  sections: ["measurements"],
  headerEntry: "measurements",
  View: lazyView(() => import("./MeasurementsPage")),
  loaders: [
    {
      name: RELOAD_MEASUREMENTS,
      order: 7,
      load: () => import("./measurementsStore").then((store) => store.reloadMeasurements()),
      failureMessage: MEASUREMENT_MESSAGES.load,
      reloadOnSync: ["measurements"],
      reloadAfterImport: ["measurements"],
    },
  ],
});
