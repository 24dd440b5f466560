// The outside services on loopback for trying the app by hand (./run --local-service): the
// maker's service with its state kept in a file, and the Google stand-in, which signs in
// at once as a fixed test identity.
//   node --import tsx ../fakes/local-services.ts --service-port P --google-port G --client-id ID --state FILE
import { startGoogleFake } from "./google/server";
import { startService } from "./service/server";

const args = new Map<string, string>();
for (let i = 2; i + 1 < process.argv.length; i += 2) args.set(process.argv[i], process.argv[i + 1]);
const need = (name: string) => {
  const value = args.get(name);
  if (!value) throw new Error(`missing ${name}`);
  return value;
};

const clientId = need("--client-id");
const google = await startGoogleFake({ port: Number(need("--google-port")), clientId });
const service = await startService({
  port: Number(need("--service-port")),
  stateFile: need("--state"),
  google: { clientIds: [clientId], certsUrl: google.certsUrl, issuers: ["https://accounts.google.com"] },
});
console.log(`local services: service ${service.origin} (test hooks under /__test), Google ${google.origin}`);
const stop = () => void Promise.all([service.close(), google.close()]).then(() => process.exit(0));
process.on("SIGINT", stop);
process.on("SIGTERM", stop);
