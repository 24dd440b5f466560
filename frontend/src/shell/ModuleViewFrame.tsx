import { Component, Suspense, use, type ReactNode } from "react";
import { loadTexts, textsReady } from "./i18n/dictionaries";
import { useI18n } from "./i18n/LanguageProvider";

export const SECTION_LOAD_FAILED = "Non sono riuscito a caricare la sezione.";

/** Holds its children back until every text of the language is loaded. */
function TextsGate({ children }: { children: ReactNode }) {
  const { language } = useI18n();
  if (!textsReady(language)) use(loadTexts(language));
  return children;
}

interface BoundaryProps {
  onError: (message: string) => void;
  children: ReactNode;
}

const LAZY_TYPE = Symbol.for("react.lazy");

/** Components made with `lazy`/`lazyView` load with their module; the rest are in the first script. */
function isLazy(view: unknown): boolean {
  return (view as { $$typeof?: unknown } | null)?.$$typeof === LAZY_TYPE;
}

/** A view that fails to load or to draw leaves the rest of the window working. */
class ViewBoundary extends Component<BoundaryProps, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch(error: unknown) {
    console.error("A section view failed", error);
    this.props.onError(SECTION_LOAD_FAILED);
  }

  render() {
    return this.state.failed ? null : this.props.children;
  }
}

/**
 * The frame of a module's view: a lazy view's code and the texts load on its first show
 * (views of the first script use only its texts), and a failure is reported instead of
 * emptying the window.
 */
export function ModuleViewFrame({ view, onError, children }: BoundaryProps & { view: unknown }) {
  return (
    <ViewBoundary onError={onError}>
      <Suspense fallback={null}>{isLazy(view) ? <TextsGate>{children}</TextsGate> : children}</Suspense>
    </ViewBoundary>
  );
}

/**
 * The frame of a module's layer: its code loads at once without waiting for the texts (the
 * layer loads what it shows itself), and a failure is reported instead of emptying the window.
 */
export function ModuleLayerFrame({ onError, children }: BoundaryProps) {
  return (
    <ViewBoundary onError={onError}>
      <Suspense fallback={null}>{children}</Suspense>
    </ViewBoundary>
  );
}
