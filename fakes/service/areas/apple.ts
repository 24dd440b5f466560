// Sign-in with Apple, driven by the service: the app opens the flow's authorization page
// in the browser and polls the flow's status until it completes. The page here stands in
// for Apple's consent page and answers as the tests (or the default identity) decide.
import { providerSignIn } from "../accounts";
import type { ServiceCore } from "../core";
import { ServiceError, json, optionalText, textField } from "../http";
import type { Router } from "../router";
import { newId, type AppleFlow } from "../store";
import { randomToken, tokenHash } from "../tokens";

function flowOf(core: ServiceCore, flowId: string): AppleFlow {
  const flow = core.store.state.appleFlows[flowId];
  if (!flow) throw new ServiceError(400, "APPLE_AUTH_FLOW_INVALID");
  return flow;
}

const expired = (core: ServiceCore, flow: AppleFlow) => flow.createdAt + core.settings.appleFlowTtlSeconds * 1000 <= core.clock.now();

const page = (message: string) =>
  `<!doctype html><html lang="it"><meta charset="utf-8"><title>Apple</title><body><p>${message}</p></body></html>`;

export function registerAppleRoutes(router: Router): void {
  router.api("POST", "/auth/apple/start", ({ core }) => {
    const pollToken = randomToken();
    const flow: AppleFlow = {
      id: newId(),
      pollTokenHash: tokenHash(pollToken),
      nonce: randomToken(16),
      createdAt: core.clock.now(),
      status: "pending",
      code: null,
      name: null,
    };
    core.store.state.appleFlows[flow.id] = flow;
    return json({ authorizeUrl: `${core.origin}/apple/authorize?flow=${flow.id}`, flowId: flow.id, pollToken });
  });

  router.api("POST", "/auth/apple/status", ({ core, req }) => {
    const flow = flowOf(core, textField(req.body, "flowId", "APPLE_AUTH_FLOW_INVALID"));
    if (tokenHash(textField(req.body, "pollToken", "APPLE_AUTH_FLOW_INVALID")) !== flow.pollTokenHash)
      throw new ServiceError(400, "APPLE_AUTH_FLOW_INVALID");
    if (flow.status === "failed") throw new ServiceError(400, "APPLE_AUTHORIZATION_FAILED");
    if (flow.status === "pending" && expired(core, flow)) throw new ServiceError(410, "APPLE_AUTH_FLOW_EXPIRED");
    if (flow.status === "pending") return json({ status: "pending" });
    return json({ status: "complete", authorizationCode: flow.code, nonce: flow.nonce, name: flow.name });
  });

  // The stand-in for Apple's consent page.
  router.add("page", "GET", "/apple/authorize", ({ core, req }) => {
    const flow = core.store.state.appleFlows[req.query.get("flow") ?? ""];
    if (!flow || flow.status !== "pending" || expired(core, flow))
      return { status: 400, html: page("Richiesta Apple non valida o scaduta.") };
    const consent = core.appleConsent;
    if (consent.outcome === "wait") return { html: page("Accedi con il tuo ID Apple.") };
    if (consent.outcome === "deny") {
      flow.status = "failed";
      return { html: page("Accesso annullato.") };
    }
    const code = randomToken();
    core.store.state.appleCodes[tokenHash(code)] = {
      flowId: flow.id,
      nonce: flow.nonce,
      sub: consent.sub,
      email: consent.email,
      used: false,
    };
    Object.assign(flow, { status: "complete", code, name: consent.name });
    core.store.save();
    return { html: page("Accesso completato. Puoi tornare in Kelvara.") };
  });

  router.api("POST", "/auth/apple", ({ core, req }) => {
    const record = core.store.state.appleCodes[tokenHash(textField(req.body, "authorizationCode", "APPLE_CODE_EXCHANGE_FAILED"))];
    if (!record || record.used) throw new ServiceError(400, "APPLE_CODE_EXCHANGE_FAILED");
    if (req.body.nonce !== record.nonce) throw new ServiceError(400, "APPLE_INVALID_NONCE");
    const name = optionalText(req.body, "name")?.trim() ?? null;
    const answer = providerSignIn(core, req.body, { provider: "apple", sub: record.sub, email: record.email, name });
    record.used = true;
    return json(answer);
  });
}
