import { Suspense, useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from "react";
import { loadApprovalPrompt, loadDeviceTrust, loadLoginDialog, loadSyncFooter, type SignInOptions } from "../account";
import { isDebugModeEnabled } from "../shell/diagnostics";
import { ErrorBanner, ErrorLayer } from "../shell/ErrorBanner";
import { GuidanceLayers } from "../guidance/GuidanceLayers";
import { useGuidance } from "../guidance/useGuidance";
import { Header } from "../shell/Header";
import {
  loadHeaderOrder,
  loadHeaderVisibility,
  saveHeaderOrder,
  saveHeaderVisibility,
  sectionAfterHeaderChange,
  visibleHeaderEntries,
  type HeaderVisibility,
} from "../shell/headerPreferences";
import { loadTexts, textsReady } from "../shell/i18n/dictionaries";
import { LanguageProvider } from "../shell/i18n/LanguageProvider";
import { loadAppLanguage, saveAppLanguage, type AppLanguage } from "../shell/i18n/language";
import { createTranslator, type Translate } from "../shell/i18n/translator";
import { lazyView } from "../shell/lazyView";
import { hasUnsavedWork } from "../shell/leaveGuard";
import { loadersForImportedSections, loadersForSyncedModules, runLoader } from "../shell/loaders";
import { MiniFooter } from "../shell/MiniFooter";
import { type ModuleRegistry } from "../shell/moduleRegistry";
import { MODULE_REGISTRY } from "./modules";
import { useModalOpen } from "../shell/ModalPortal";
import { ModuleLayerFrame, ModuleViewFrame } from "../shell/ModuleViewFrame";
import type { ModuleLoader, SettingsSectionId, ShellDialogId } from "../shell/moduleTypes";
import { ShellContext, type ShellApi, type SignInFollowUp } from "../shell/ShellContext";
import { ShellFrame } from "../shell/ShellFrame";
import { AI_BUTTON_SECTIONS, loadAiAssistantHost, loadAiFloatingButton, type AiAssistantKind } from "../assistant";
import { START_SECTION, type HeaderSectionId, type SectionId } from "../shell/sections";
import { removeStored } from "../shell/storage";
import { useDayChange } from "../shell/dayChange";
import { createAppUpdateController } from "./appUpdates";
import type { UpdateController } from "../shell/updates/updateController";
import { applyWalletMood, loadWalletMood, saveWalletMood, type WalletMood } from "../shell/walletMood";
import { useAccountSession } from "./useAccountSession";
import { useFooterRoom } from "../shell/useFooterRoom";
import { useDiscardGuard } from "../shell/useCloseGuard";
import { useSyncApplied } from "../shell/useSyncApplied";
import { useSyncSession } from "./useSyncSession";
import { performWrite, type WriteRequest } from "../shell/writeHandler";
import { moduleCodeLoads, runWhenIdle } from "../shell/prefetch";

const LoginDialog = lazyView(() => loadLoginDialog().then((module) => ({ default: module.LoginDialog })));
const SettingsPanel = lazyView(() => import("../shell/settings/SettingsPanel").then((module) => ({ default: module.SettingsPanel })));
const UpdateDialog = lazyView(() => import("../shell/updates/UpdateDialog").then((module) => ({ default: module.UpdateDialog })));
const UpdateBanner = lazyView(() => import("../shell/updates/UpdateBanner").then((module) => ({ default: module.UpdateBanner })));
const SyncFooter = lazyView(() => loadSyncFooter());
const ApprovalPromptDialog = lazyView(() => loadApprovalPrompt());
const AiFloatingButton = lazyView(() => loadAiFloatingButton());
const AiAssistantHost = lazyView(() => loadAiAssistantHost());
const DebugOverlay = lazyView(() => import("../shell/debug/DebugOverlay").then((module) => ({ default: module.DebugOverlay })));

export { SYNC_APPLIED_EVENT } from "../shell/syncRequests";
const OBSOLETE_KEYS = ["communityProfileActive", "communityLastDataPushAt"];

export interface AppShellProps {
  registry?: ModuleRegistry;
  /** The update flow; the host's updater by default. */
  updates?: UpdateController;
}

export function AppShell({ registry = MODULE_REGISTRY, updates: givenUpdates }: AppShellProps) {
  const [language, setLanguage] = useState<AppLanguage>(loadAppLanguage);
  const [section, setSection] = useState<SectionId>(START_SECTION);
  // Grows when the shown section must be drawn afresh from reloaded records.
  const [viewGeneration, setViewGeneration] = useState(0);
  const [error, setError] = useState<string | null>(null);
  const modalOpen = useModalOpen();
  const [headerOrder, setHeaderOrderState] = useState<readonly HeaderSectionId[]>(loadHeaderOrder);
  const [headerVisibility, setHeaderVisibilityState] = useState<HeaderVisibility>(loadHeaderVisibility);

  const [walletMood, setWalletMoodState] = useState<WalletMood>(loadWalletMood);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [settingsSection, setSettingsSection] = useState<SettingsSectionId>("general");
  const [openDialog, setOpenDialog] = useState<{ id: ShellDialogId; detail?: unknown } | null>(null);
  const [debugMode] = useState(isDebugModeEnabled);
  const [updates] = useState(() => givenUpdates ?? createAppUpdateController());
  const updateState = useSyncExternalStore(updates.subscribe, updates.getState);

  const languageRef = useRef(language);
  languageRef.current = language;
  // A loader's message may use its module's texts, which load with the first module view.
  const translator = useCallback(async (): Promise<Translate> => {
    const current = languageRef.current;
    await loadTexts(current).catch((error: unknown) => console.error("Texts failed to load", error));
    return createTranslator(current);
  }, []);

  const runLoaders = useCallback(
    (loaders: readonly ModuleLoader[]) =>
      Promise.all(loaders.map((loader) => runLoader(loader, translator, setError))).then(() => undefined),
    [translator],
  );

  const [signInOpen, setSignInOpen] = useState(false);
  const signInFollowUp = useRef<SignInFollowUp | null>(null);
  const [aiRequest, setAiRequest] = useState<{ kind: AiAssistantKind; id: number } | null>(null);
  const { account, loading: accountLoading, serverUnreachable, signedInAs, signOut } = useAccountSession(
    () => void runLoaders(registry.loaders.filter((loader) => loader.atStart !== false)),
  );
  const onSignedIn = useCallback(
    (userId: string, email: string, accessToken: string, _password: string, options: SignInOptions) => {
      setSignInOpen(false);
      // A two-factor code entered just now lifts the sync's two-factor pause.
      if (options.syncMfaVerified)
        void loadDeviceTrust().then((trust) => trust.markSyncTwoFactorVerifiedForSession(accessToken));
      signedInAs({ userId, email, accessToken });
      const followUp = signInFollowUp.current;
      signInFollowUp.current = null;
      followUp?.onSignedIn?.(accessToken);
    },
    [signedInAs],
  );
  const { approval, dismissApproval } = useSyncSession(account);
  const signedIn = account !== null;
  useEffect(() => {
    if (!signedIn) setOpenDialog((open) => (open && (open.id === "syncActivation" || open.id === "syncSettings") ? null : open));
  }, [signedIn]);
  const dismissSignIn = useCallback(() => {
    setSignInOpen(false);
    const followUp = signInFollowUp.current;
    signInFollowUp.current = null;
    followUp?.onDismiss?.();
  }, []);

  useEffect(() => {
    for (const key of OBSOLETE_KEYS) removeStored(key);
    void runLoaders(registry.loaders.filter((loader) => loader.atStart !== false));
  }, [registry, runLoaders]);

  useEffect(() => {
    void updates.checkForAppUpdate({ silentNoUpdate: true, openPromptOnFound: true });
  }, [updates]);

  // The first script holds the shell and home; the texts and the modules' code follow when idle.
  useEffect(
    () => runWhenIdle([() => loadTexts(languageRef.current), ...moduleCodeLoads(registry.modules)]),
    [registry],
  );

  useSyncApplied((modules) => void runLoaders(loadersForSyncedModules(registry.loaders, modules)));

  useDayChange(() => void runLoaders(registry.loaders.filter((loader) => loader.reloadOnDayChange)));

  useEffect(() => applyWalletMood(walletMood), [walletMood]);
  useEffect(() => {
    document.documentElement.lang = language;
  }, [language]);

  useEffect(() => {
    setSection((current) => sectionAfterHeaderChange(current, headerVisibility));
  }, [headerVisibility]);

  // A section whose header entry is hidden is never shown: the shell goes home instead. Leaving a
  // module whose page holds unsaved changes asks first.
  const sectionRef = useRef(section);
  sectionRef.current = section;
  const leave = useDiscardGuard<SectionId>(hasUnsavedWork, setSection);
  const leaveRef = useRef(leave.request);
  leaveRef.current = leave.request;
  const navigate = useCallback(
    (next: SectionId) => {
      if (!registry.moduleForSection(next)) return;
      const target = sectionAfterHeaderChange(next, headerVisibility);
      if (registry.moduleForSection(target) !== registry.moduleForSection(sectionRef.current)) leaveRef.current(target);
      else setSection(target);
    },
    [registry, headerVisibility],
  );

  const closeSettings = useCallback(() => {
    setSettingsOpen(false);
    for (const section of registry.settingsSections) section.onPanelClose?.();
  }, [registry]);

  const openSignInDialog = useCallback(() => {
    signInFollowUp.current = null;
    setSignInOpen(true);
  }, []);
  const guidance = useGuidance({ section, navigate, signInOpen, signedIn, openSignIn: openSignInDialog, closeSettings });

  const shell = useMemo<ShellApi>(
    () => ({
      section,
      navigate,
      reportError: (message) => setError(message),
      clearError: () => setError(null),
      runWrite: <T,>(request: WriteRequest<T>) => performWrite(request, setError),
      reload: (name) => {
        const loader = registry.loaders.find((candidate) => candidate.name === name);
        if (!loader) return Promise.reject(new Error(`No loader named ${name}`));
        return runLoader(loader, translator, setError);
      },
      reloadAfterImport: async (sections) => {
        const touched = loadersForImportedSections(registry.loaders, sections);
        await runLoaders(touched.filter((loader) => loader.clearsError));
        await runLoaders(touched.filter((loader) => !loader.clearsError));
        const shown = registry.moduleForSection(sectionRef.current);
        // Drawn afresh only when that loses nothing typed on the page.
        if (shown?.loaders?.some((loader) => touched.includes(loader)) && !hasUnsavedWork()) setViewGeneration((generation) => generation + 1);
      },
      language,
      changeLanguage: (next) => {
        saveAppLanguage(next);
        // Views switch once the language's texts are in memory, never showing bare keys.
        if (textsReady(next)) setLanguage(next);
        else
          void loadTexts(next)
            .catch((error: unknown) => console.error("Texts failed to load", error))
            .then(() => setLanguage(next));
      },
      headerOrder,
      builtHeaderEntries: registry.builtHeaderEntries,
      headerVisibility,
      setHeaderOrder: (order) => {
        setHeaderOrderState(order);
        saveHeaderOrder(order);
      },
      setHeaderVisibility: (visibility) => {
        setHeaderVisibilityState(visibility);
        saveHeaderVisibility(visibility);
      },
      walletMood,
      setWalletMood: (mood) => {
        setWalletMoodState(mood);
        saveWalletMood(mood);
      },
      account,
      accountLoading,
      serverUnreachable,
      openSignIn: (after) => {
        signInFollowUp.current?.onDismiss?.();
        signInFollowUp.current = after ?? null;
        setSignInOpen(true);
      },
      openAiAssistant: (kind = "default") => setAiRequest((current) => ({ kind, id: (current?.id ?? 0) + 1 })),
      signOut,
      adoptAccount: signedInAs,
      openSettings: (next) => {
        if (next) setSettingsSection(next);
        setSettingsOpen(true);
      },
      closeSettings,
      canOpenDialog: (id) => registry.dialog(id) !== undefined,
      openDialog: (id, detail) => {
        if (registry.dialog(id)) setOpenDialog({ id, detail });
      },
      updates,
      updateState,
      replayOnboarding: guidance.replayOnboarding,
      resetTutorials: guidance.resetTutorials,
    }),
    [
      section,
      navigate,
      registry,
      translator,
      runLoaders,
      language,
      headerOrder,
      headerVisibility,
      walletMood,
      account,
      accountLoading,
      serverUnreachable,
      signOut,
      signedInAs,
      closeSettings,
      updates,
      updateState,
      guidance.replayOnboarding,
      guidance.resetTutorials,
    ],
  );

  const pageRef = useRef<HTMLDivElement>(null);
  const footerRef = useRef<HTMLDivElement>(null);
  useFooterRoom(pageRef, footerRef);

  const entries = visibleHeaderEntries(headerOrder, headerVisibility, registry.builtHeaderEntries);
  const module = registry.moduleForSection(section);
  const View = module?.View;
  const fills = module?.fillsWindow?.includes(section) ?? false;
  const Dialog = openDialog ? registry.dialog(openDialog.id)?.View : undefined;
  // The onboarding covers everything: an update found meanwhile is offered once it is done.
  const showUpdateDialog = updateState.dialogOpen && updateState.availableVersion !== null && !guidance.onboardingOpen;

  return (
    <LanguageProvider language={language}>
      <ShellContext.Provider value={shell}>
        <ShellFrame
          section={section}
          fills={fills}
          pageRef={pageRef}
          footerRef={footerRef}
          header={
            <Header
              entries={entries}
              section={section}
              onNavigate={navigate}
              onOpenSettings={() => shell.openSettings()}
              actions={
                AI_BUTTON_SECTIONS.includes(section) && (
                  <Suspense fallback={null}>
                    <AiFloatingButton onClick={() => shell.openAiAssistant()} />
                  </Suspense>
                )
              }
            />
          }
          footer={
            <>
              {updateState.bannerShown && updateState.availableVersion !== null && (
                <Suspense fallback={null}>
                  <UpdateBanner
                    version={updateState.availableVersion}
                    busy={updateState.busy}
                    onInstall={() => void updates.installAppUpdate()}
                  />
                </Suspense>
              )}
              <Suspense fallback={null}>
                <SyncFooter />
              </Suspense>
              <MiniFooter onNavigate={navigate} />
            </>
          }
          layers={registry.layers.map(({ id, View: Layer }) => (
            <ModuleLayerFrame key={id} onError={setError}>
              <Layer />
            </ModuleLayerFrame>
          ))}
        >
          {error !== null && !modalOpen && <ErrorBanner message={error} onDismiss={() => setError(null)} />}
          {View && (
            <ModuleViewFrame key={`${module.id}:${viewGeneration}`} view={View} onError={setError}>
              <View section={section} />
            </ModuleViewFrame>
          )}
        </ShellFrame>
        {leave.prompt}
        {settingsOpen && (
          <Suspense fallback={null}>
            <SettingsPanel
              sections={registry.settingsSections}
              current={settingsSection}
              onChoose={setSettingsSection}
              onClose={closeSettings}
            />
          </Suspense>
        )}
        {signInOpen && (
          <Suspense fallback={null}>
            <LoginDialog onSuccess={onSignedIn} onDismiss={dismissSignIn} />
          </Suspense>
        )}
        {aiRequest && (
          <Suspense fallback={null}>
            <AiAssistantHost request={aiRequest} section={section} registry={MODULE_REGISTRY} onFinished={() => setAiRequest(null)} />
          </Suspense>
        )}
        {showUpdateDialog && (
          <Suspense fallback={null}>
            <UpdateDialog state={updateState} onInstall={() => void updates.installAppUpdate()} onDismiss={updates.dismissUpdatePrompt} />
          </Suspense>
        )}
        {Dialog && openDialog && (
          <Suspense fallback={null}>
            <Dialog detail={openDialog.detail} onClose={() => setOpenDialog(null)} />
          </Suspense>
        )}
        {approval && (
          <Suspense fallback={null}>
            <ApprovalPromptDialog key={approval.id} approval={approval} onClose={dismissApproval} />
          </Suspense>
        )}
        <GuidanceLayers guidance={guidance} />
        {debugMode && (
          <Suspense fallback={null}>
            <DebugOverlay />
          </Suspense>
        )}
        {error !== null && modalOpen && <ErrorLayer message={error} onDismiss={() => setError(null)} />}
      </ShellContext.Provider>
    </LanguageProvider>
  );
}
