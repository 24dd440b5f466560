// The account's assistant credits, asked of the service one query at a time.
import { serverRequest } from "../account";
import { describeError, recordDiagnosticEvent } from "../shell/diagnostics";

let running: Promise<number> | null = null;

async function queryCredits(accessToken: string): Promise<number> {
  recordDiagnosticEvent({
    area: "server",
    level: "info",
    title: "Kelvara AI: controllo crediti",
    detail: "Connessione al server AI con token account in memoria.",
  });
  try {
    const answer = await serverRequest<{ creditsRemaining?: unknown }>("GET", "/ai/credits", { accessToken });
    const credits = Number(answer?.creditsRemaining ?? 0);
    const creditsRemaining = Number.isFinite(credits) ? credits : 0;
    recordDiagnosticEvent({ area: "server", level: "info", title: "Kelvara AI: crediti caricati", detail: `${creditsRemaining} crediti disponibili.` });
    return creditsRemaining;
  } catch (error) {
    const { message, status, code } = describeError(error);
    recordDiagnosticEvent({ area: "server", level: "error", title: "Kelvara AI: errore crediti", detail: message, status, code });
    throw error;
  }
}

/** The credits left; a query made while one runs shares its outcome, whatever token it passes. */
export function fetchAiCredits(accessToken: string): Promise<number> {
  running ??= queryCredits(accessToken).finally(() => {
    running = null;
  });
  return running;
}
