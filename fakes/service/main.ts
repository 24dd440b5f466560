// The maker's service stand-in, for tests and for trying the app's online features by hand.
// It listens on 127.0.0.1 only. Start it with Node 20 through tsx (installed with the front
// end's modules):
//
//   cd frontend && npx tsx ../fakes/service/main.ts --port 47811 [--state FILE]
//       [--access-ttl SECONDS] [--device-limit N]
//       [--google-client-id ID --google-certs-url URL]
//
// Layout: server.ts reads requests, applies forced faults, checks bearer tokens and the age
// rules, and routes; areas/*.ts hold one area of endpoints each (register them in server.ts);
// store.ts holds the state every area shares; areas/testHooks.ts the hooks under "/__test".
import { startService, type ServiceOptions } from "./server";

function parseArgs(argv: string[]): ServiceOptions {
  const options: ServiceOptions = {};
  const googleClientIds: string[] = [];
  let googleCertsUrl = "";
  for (let i = 0; i < argv.length; i += 1) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`missing value for ${flag}`);
    i += 1;
    if (flag === "--port") options.port = Number(value);
    else if (flag === "--state") options.stateFile = value;
    else if (flag === "--access-ttl") options.accessTokenTtlSeconds = Number(value);
    else if (flag === "--device-limit") options.deviceLimit = Number(value);
    else if (flag === "--google-client-id") googleClientIds.push(value);
    else if (flag === "--google-certs-url") googleCertsUrl = value;
    else throw new Error(`unknown option ${flag}`);
  }
  if (googleClientIds.length && googleCertsUrl)
    options.google = { clientIds: googleClientIds, certsUrl: googleCertsUrl, issuers: ["https://accounts.google.com", "accounts.google.com"] };
  return options;
}

const service = await startService(parseArgs(process.argv.slice(2)));
console.log(`service: listening on ${service.origin}`);
const stop = () => void service.close().then(() => process.exit(0));
process.on("SIGINT", stop);
process.on("SIGTERM", stop);
