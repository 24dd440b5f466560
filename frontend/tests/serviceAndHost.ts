// The reference service and one host for tests that render views against them: started before
// the file's tests with the build's service address pointed at the service, stopped after.
import { afterAll, beforeAll, vi } from "vitest";
import { startService, type RunningService } from "../../fakes/service/server";
import { serviceClient, type ServiceClient } from "../../fakes/service/testClient";
import { startHarness, type Harness } from "./harness";

export interface ServiceAndHost {
  readonly service: RunningService;
  readonly host: Harness;
  readonly client: ServiceClient;
}

/** `machineId`: the host's device id as the service sees it. */
export function setUpServiceAndHost(machineId: string): ServiceAndHost {
  let started: ServiceAndHost | null = null;
  beforeAll(async () => {
    const [service, host] = await Promise.all([startService(), startHarness({ privateSession: true, machineId })]);
    started = { service, host, client: serviceClient(service.origin) };
    vi.doMock("../src/build-settings", () => ({ APP_VERSION: "0.3.7", SERVICE_BASE_URL: service.origin, FONT_HOST: "", GOOGLE_CLIENT_ID: "", GOOGLE_CLIENT_SECRET: "", PRIVACY_URL: "" }));
  });
  afterAll(async () => {
    if (started) await Promise.all([started.host.stop(), started.service.close()]);
    vi.doUnmock("../src/build-settings");
  });
  const get = () => {
    if (!started) throw new Error("the service and host start before the tests");
    return started;
  };
  return {
    get service() {
      return get().service;
    },
    get host() {
      return get().host;
    },
    get client() {
      return get().client;
    },
  };
}
