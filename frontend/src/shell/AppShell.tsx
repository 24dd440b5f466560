import { Suspense, useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { SignInOptions } from "../account/signIn/LoginDialog";
import { ErrorBanner } from "./ErrorBanner";
import { Header } from "./Header";
import {
  loadHeaderOrder,
  loadHeaderVisibility,
  saveHeaderOrder,
  saveHeaderVisibility,
  sectionAfterHeaderChange,
  visibleHeaderEntries,
  type HeaderVisibility,
} from "./headerPreferences";
import { loadTexts, textsReady } from "./i18n/dictionaries";
import { LanguageProvider } from "./i18n/LanguageProvider";
import { loadAppLanguage, saveAppLanguage, type AppLanguage } from "./i18n/language";
import { createTranslator, type Translate } from "./i18n/translator";
import { lazyView } from "./lazyView";
import { loadersForSyncedModules, runLoader, syncAppliedModules } from "./loaders";
import { MiniFooter } from "./MiniFooter";
import { MODULE_REGISTRY, type ModuleRegistry } from "./moduleRegistry";
import { ModuleViewFrame } from "./ModuleViewFrame";
import type { ModuleLoader } from "./moduleTypes";
import { ShellContext, type ShellApi } from "./ShellContext";
import { START_SECTION, type HeaderSectionId, type SectionId } from "./sections";
import { removeStored } from "./storage";
import { useDayChange } from "./dayChange";
import { applyWalletMood, loadWalletMood, saveWalletMood, type WalletMood } from "./walletMood";
import { useAccountSession } from "./useAccountSession";
import { performWrite, type WriteRequest } from "./writeHandler";
import { moduleCodeLoads, runWhenIdle } from "./prefetch";

const LoginDialog = lazyView(() => import("../account/signIn/LoginDialog").then((module) => ({ default: module.LoginDialog })));

export const SYNC_APPLIED_EVENT = "kelvara:sync-applied";
const OBSOLETE_KEYS = ["communityProfileActive", "communityLastDataPushAt"];

export function AppShell({ registry = MODULE_REGISTRY }: { registry?: ModuleRegistry }) {
  const [language, setLanguage] = useState<AppLanguage>(loadAppLanguage);
  const [section, setSection] = useState<SectionId>(START_SECTION);
  const [error, setError] = useState<string | null>(null);
  const [headerOrder, setHeaderOrderState] = useState<readonly HeaderSectionId[]>(loadHeaderOrder);
  const [headerVisibility, setHeaderVisibilityState] = useState<HeaderVisibility>(loadHeaderVisibility);

  const [walletMood, setWalletMoodState] = useState<WalletMood>(loadWalletMood);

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
  const { account, loading: accountLoading, serverUnreachable, signedInAs, signOut } = useAccountSession(
    () => void runLoaders(registry.loaders.filter((loader) => loader.atStart !== false)),
  );
  const onSignedIn = useCallback(
    (userId: string, email: string, accessToken: string, _password: string, _options: SignInOptions) => {
      setSignInOpen(false);
      signedInAs({ userId, email, accessToken });
    },
    [signedInAs],
  );

  useEffect(() => {
    for (const key of OBSOLETE_KEYS) removeStored(key);
    void runLoaders(registry.loaders.filter((loader) => loader.atStart !== false));
  }, [registry, runLoaders]);

  // The first script holds the shell and home; the texts and the modules' code follow when idle.
  useEffect(
    () => runWhenIdle([() => loadTexts(languageRef.current), ...moduleCodeLoads(registry.modules)]),
    [registry],
  );

  useEffect(() => {
    const onSyncApplied = (event: Event) => {
      const modules = syncAppliedModules((event as CustomEvent<unknown>).detail);
      void runLoaders(loadersForSyncedModules(registry.loaders, modules));
    };
    window.addEventListener(SYNC_APPLIED_EVENT, onSyncApplied);
    return () => window.removeEventListener(SYNC_APPLIED_EVENT, onSyncApplied);
  }, [registry, runLoaders]);

  useDayChange(() => void runLoaders(registry.loaders.filter((loader) => loader.reloadOnDayChange)));

  useEffect(() => applyWalletMood(walletMood), [walletMood]);
  useEffect(() => {
    document.documentElement.lang = language;
  }, [language]);

  useEffect(() => {
    setSection((current) => sectionAfterHeaderChange(current, headerVisibility));
  }, [headerVisibility]);

  // A section whose header entry is hidden is never shown: the shell goes home instead.
  const navigate = useCallback(
    (next: SectionId) => {
      if (registry.moduleForSection(next)) setSection(sectionAfterHeaderChange(next, headerVisibility));
    },
    [registry, headerVisibility],
  );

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
      openSignIn: () => setSignInOpen(true),
      signOut,
    }),
    [section, navigate, registry, translator, language, headerOrder, headerVisibility, walletMood, account, accountLoading, serverUnreachable, signOut],
  );

  const entries = visibleHeaderEntries(headerOrder, headerVisibility, registry.builtHeaderEntries);
  const module = registry.moduleForSection(section);
  const View = module?.View;
  const fills = module?.fillsWindow?.includes(section) ?? false;

  return (
    <LanguageProvider language={language}>
      <ShellContext.Provider value={shell}>
        <div className={fills ? "page-shell page-shell--fixed" : "page-shell"} data-section={section}>
          <Header entries={entries} section={section} onNavigate={navigate} />
          <main className={fills ? "content-shell content-shell--flush" : "content-shell"}>
            {error !== null && <ErrorBanner message={error} onDismiss={() => setError(null)} />}
            {View && (
              <ModuleViewFrame key={module.id} view={View} onError={setError}>
                <View section={section} />
              </ModuleViewFrame>
            )}
          </main>
          <div className="app-mini-footer-stack">
            <MiniFooter />
          </div>
        </div>
        {signInOpen && (
          <Suspense fallback={null}>
            <LoginDialog onSuccess={onSignedIn} onDismiss={() => setSignInOpen(false)} />
          </Suspense>
        )}
      </ShellContext.Provider>
    </LanguageProvider>
  );
}
