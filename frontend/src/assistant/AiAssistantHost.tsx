// Opening the assistant: a valid token (signing in first when there is none), the consent
// once, the context of the section, then the panel. Closing it forgets the context.
import { lazy, Suspense, useCallback, useEffect, useRef, useState } from "react";
import { getValidAccessToken } from "../account";
import { RELOAD_BOARDS, getBoardState } from "../boards";
import { useI18n } from "../shell/i18n/LanguageProvider";
import type { ModuleRegistry } from "../shell/moduleRegistry";
import { useShell } from "../shell/ShellContext";
import type { SectionId } from "../shell/sections";
import { hasAiConsent } from "./consent";
import { assistantIntegration, buildAiContext } from "./context/buildAiContext";
import { applyAiRecipeProposal, applyAiTaskProposals, applyAiWorkoutRoutineProposal } from "./proposals/applyProposals";
import { aiScopeForSection, type AiAssistantKind } from "./scope";

const AiConsentDialog = lazy(() => import("./AiConsentDialog"));
const AiAssistantPanel = lazy(() => import("./AiAssistantPanel"));

export const CONTEXT_FAILURE_MESSAGE = "Non sono riuscito a preparare il contesto di Kelvara AI.";

export interface AiOpenRequest {
  kind: AiAssistantKind;
  /** A new id for each opening. */
  id: number;
}

interface OpenPanel {
  context: object;
  contextType: string;
  scope: string;
}

interface AiAssistantHostProps {
  request: AiOpenRequest;
  section: SectionId;
  /** The modules whose records and proposals the assistant works with. */
  registry: Pick<ModuleRegistry, "modules">;
  onFinished: () => void;
}

export default function AiAssistantHost({ request, section, registry, onFinished }: AiAssistantHostProps) {
  const shell = useShell();
  const { language } = useI18n();
  const [consent, setConsent] = useState(false);
  const [panel, setPanel] = useState<OpenPanel | null>(null);
  const [token, setToken] = useState<string | null>(null);
  const integration = assistantIntegration(registry);

  // The steps read the latest values of the shell when they run.
  const latest = useRef({ shell, section, language, request, onFinished, integration });
  latest.current = { shell, section, language, request, onFinished, integration };

  const openPanel = useCallback(async () => {
    const { request: ask, section: here, language: words, integration: modules } = latest.current;
    const routine = ask.kind === "workoutRoutine";
    try {
      const built = await buildAiContext(routine ? "workout" : here, { workoutRoutineCreation: routine, language: words, integration: modules });
      setPanel({ ...built, scope: routine ? "workout" : aiScopeForSection(here) });
    } catch (error) {
      console.error(CONTEXT_FAILURE_MESSAGE, error);
      latest.current.shell.reportError(CONTEXT_FAILURE_MESSAGE);
      latest.current.onFinished();
    }
  }, []);

  useEffect(() => {
    let current = true;
    const withToken = (accessToken: string) => {
      if (!current) return;
      setToken(accessToken);
      if (hasAiConsent()) void openPanel();
      else setConsent(true);
    };
    void getValidAccessToken()
      .catch(() => null)
      .then((accessToken) => {
        if (!current) return;
        if (accessToken) withToken(accessToken);
        else latest.current.shell.openSignIn({ onSignedIn: withToken, onDismiss: () => latest.current.onFinished() });
      });
    return () => {
      current = false;
    };
  }, [request.id, openPanel]);

  const accessToken = shell.account?.accessToken ?? token;
  const applyTasks = (proposals: readonly unknown[]) => {
    const { data, selectedProjectId } = getBoardState();
    return applyAiTaskProposals(proposals, { data, selectedProjectId, reload: () => shell.reload(RELOAD_BOARDS) });
  };
  const { workout, recipes } = integration;

  return (
    <Suspense fallback={null}>
      {consent && (
        <AiConsentDialog
          onDismiss={onFinished}
          onAccept={() => {
            setConsent(false);
            void openPanel();
          }}
        />
      )}
      {panel && accessToken && (
        <AiAssistantPanel
          accessToken={accessToken}
          onRefreshAccessToken={getValidAccessToken}
          context={panel.context}
          contextType={panel.contextType}
          scope={panel.scope}
          onClose={onFinished}
          onApproveProposal={applyTasks}
          onApproveWorkoutRoutineProposal={workout ? (proposal) => applyAiWorkoutRoutineProposal(proposal, workout, language) : undefined}
          onApproveRecipeProposal={recipes && panel.contextType === "recipes" ? (proposal) => applyAiRecipeProposal(proposal, recipes) : undefined}
        />
      )}
    </Suspense>
  );
}
