// The Hevy stand-in as a program, for end-to-end tests and trying the import by hand:
//   node --import tsx ../fakes/hevy/main.ts --port P --api-key KEY [--workouts N]
import { sampleHevyWorkouts, startHevyFake } from "./server";

const args = new Map<string, string>();
for (let i = 2; i + 1 < process.argv.length; i += 2) args.set(process.argv[i], process.argv[i + 1]);
const fake = await startHevyFake({
  port: Number(args.get("--port") ?? 0),
  apiKey: args.get("--api-key") ?? "hevy-test-key",
  workouts: sampleHevyWorkouts(Number(args.get("--workouts") ?? 12)),
});
console.log(`hevy fake ${fake.origin}`);
const stop = () => void fake.close().then(() => process.exit(0));
process.on("SIGINT", stop);
process.on("SIGTERM", stop);
