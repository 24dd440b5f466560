/** Calls `callback` when the window regains focus or the page becomes visible; returns the removal. */
export function onWindowReturn(callback: () => void): () => void {
  const onFocus = () => {
    if (document.visibilityState !== "hidden") callback();
  };
  const onVisibility = () => {
    if (document.visibilityState === "visible") callback();
  };
  window.addEventListener("focus", onFocus);
  document.addEventListener("visibilitychange", onVisibility);
  return () => {
    window.removeEventListener("focus", onFocus);
    document.removeEventListener("visibilitychange", onVisibility);
  };
}
