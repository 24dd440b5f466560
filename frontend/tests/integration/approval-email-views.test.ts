// @vitest-environment jsdom
// The e-mailed code that confirms a new device, in both waits (the older protocol's and the
// current one's), against the reference service through the real host: what each failure
// tells the person, and whether the field is cleared for another try.
import { createElement } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { click, render, typeInto, type Rendered } from "../../src/testing/render";
import { setUpServiceAndHost } from "../serviceAndHost";
import { EMAIL, PASSWORD } from "../syncWorld";

const world = setUpServiceAndHost("feedfacefeedfacefeedfacefeedface");
let view: Rendered | undefined;

afterEach(async () => {
  await view?.unmount();
  view = undefined;
});

const $ = <T extends Element = HTMLElement>(css: string) => document.querySelector<T>(css);
const until = (check: () => unknown) => vi.waitFor(() => expect(check()).toBeTruthy(), { timeout: 15_000, interval: 20 });
const button = (text: string) => [...document.querySelectorAll("button")].find((element) => element.textContent?.trim() === text) ?? null;
const codeField = () => $<HTMLInputElement>('input[name="approvalCode"]');

/** This device signed in to an account whose other device is trusted, with a code mailed for its approval. */
async function waitingForCode(protocol: 1 | 2) {
  await world.client.hook("POST", "/reset");
  localStorage.clear();
  const registered = await world.client.call("POST", "/auth/register", {
    email: EMAIL,
    password: PASSWORD,
    ageDeclaration: { band: "adult", source: "self_declared" },
    deviceId: "c0ffee00-0000-4000-8000-000000000001",
  });
  expect(registered.status).toBe(200);
  const [api, session, approval, keys, age, { LanguageProvider }, { Protocol1Wait }, { ApprovalRequesterWait }] = await Promise.all([
    import("../../src/account/accountApi"),
    import("../../src/account/session"),
    import("../../src/account/sync/approval"),
    import("../../src/account/sync/keys"),
    import("../../src/account/agePolicy"),
    import("../../src/shell/i18n/LanguageProvider"),
    import("../../src/account/sync/views/Protocol1Wait"),
    import("../../src/account/sync/views/ApprovalRequesterWait"),
  ]);
  age.installAgePolicy();
  const { userId } = await api.login(EMAIL, PASSWORD);
  const approvals = approval.createApprovalApi(session.getValidAccessToken);
  const finished = vi.fn();
  let approvalId: string;
  let node;
  if (protocol === 1) {
    const created = await approvals.create(null);
    approvalId = created.approvalId!;
    await approvals.email(approvalId);
    node = createElement(Protocol1Wait, { approvalId, number: created.number, expiresAt: created.expiresAt, devices: [], emailOnly: true, onApproved: finished, onFailed: () => {} });
  } else {
    const requester = await approval.ApprovalRequester.create(approvals, keys.createSyncKeyManager(userId, session.getValidAccessToken));
    await requester.start("TRUST");
    await requester.requestEmailCode();
    approvalId = requester.approvalId!;
    node = createElement(ApprovalRequesterWait, { requester, onFinished: finished, onCancel: () => {} });
  }
  view = await render(createElement(LanguageProvider, { language: "it", children: node }));
  await until(() => codeField());
  const { messages } = await world.client.hook<{ messages: { kind: string; token: string }[] }>("GET", "/outbox");
  const code = messages.filter((message) => message.kind === "approval-code").at(-1)!.token;
  return { approvalId, code, finished };
}

async function submit(code: string) {
  await typeInto(codeField(), code);
  await click(button("Verifica codice"));
}

describe("the e-mailed code of a new device", () => {
  it.each([
    // [protocol, what the service answers, the text shown, whether the field is cleared]
    [1, { status: 400, error: "INVALID_CODE" }, "Codice non valido. Controlla e riprova.", true],
    [1, { status: 500, error: "INTERNAL_ERROR" }, "Codice non valido. Controlla e riprova.", true],
    [1, { status: 429, error: "TOO_MANY_CODE_ATTEMPTS" }, "Troppi tentativi. Chiudi e riprova da capo.", false],
    [2, { status: 400, error: "INVALID_CODE" }, "Codice non valido. Controlla e riprova.", true],
    [2, { status: 500, error: "INTERNAL_ERROR" }, "Verifica non riuscita. Riprova.", false],
    [2, { status: 429, error: "TOO_MANY_CODE_ATTEMPTS" }, "Troppi tentativi. Chiudi e riprova da capo.", false],
  ] as const)("protocol %i: a failure %o reads %s", async (protocol, answer, text, cleared) => {
    const { approvalId, code, finished } = await waitingForCode(protocol);
    await world.client.hook("POST", "/faults", { path: `/api/v1/sync/approvals/${approvalId}/email/verify`, ...answer, times: 1 });
    await submit("123456");
    await until(() => $('[role="alert"]')?.textContent === text);
    expect(codeField()!.value).toBe(cleared ? "" : "123456");
    expect(finished).not.toHaveBeenCalled();

    // The right code still confirms the device.
    await submit(code);
    await until(() => finished.mock.calls.length > 0 || button("Continua"));
  });
});
