import { lazy, type ComponentType, type LazyExoticComponent } from "react";
import { loadTexts } from "./i18n/dictionaries";
import { loadAppLanguage } from "./i18n/language";

/** A component whose code loads on first render, or earlier through `preload()`. */
// eslint-disable-next-line @typescript-eslint/no-explicit-any -- the same constraint as React.lazy's
export type PreloadableView<T extends ComponentType<any>> = LazyExoticComponent<T> & {
  preload: () => Promise<unknown>;
};

/**
 * `lazy` that the shell can also load ahead of time (when the window is idle):
 * `View: lazyView(() => import("./page/XPage"))`, the page being that file's default export.
 * The component shows once its code and the texts of the interface language are loaded,
 * wherever it is drawn (a section, a settings section, a dialog).
 */
// eslint-disable-next-line @typescript-eslint/no-explicit-any -- the same constraint as React.lazy's
export function lazyView<T extends ComponentType<any>>(load: () => Promise<{ default: T }>): PreloadableView<T> {
  let pending: Promise<{ default: T }> | null = null;
  const once = () => (pending ??= Promise.all([load(), loadTexts(loadAppLanguage())]).then(([module]) => module));
  return Object.assign(lazy(once), { preload: once });
}

/** Loads a view's code ahead of time when it was made with `lazyView`; other components need nothing. */
export function preloadView(view: unknown): Promise<unknown> {
  const preload = (view as { preload?: unknown } | null)?.preload;
  return typeof preload === "function" ? (preload as () => Promise<unknown>)() : Promise.resolve();
}
