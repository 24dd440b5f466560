// The add dialog's online search: debounced, skipped for short queries or enough local matches,
// and only the newest query's answer counts.
import { useEffect, useRef, useState } from "react";
import { MIN_QUERY_LENGTH, onlineErrorKey, searchOnlineFoods, type OnlineFood } from "../../online/onlineFoods";

export const SEARCH_DELAY_MS = 500;
export const LOCAL_MATCHES_ENOUGH = 5;

export type OnlineSearchState =
  | { phase: "idle"; results: OnlineFood[] }
  | { phase: "tooShort"; results: OnlineFood[] }
  | { phase: "searching"; results: OnlineFood[] }
  | { phase: "done"; results: OnlineFood[]; degraded: boolean }
  | { phase: "failed"; results: OnlineFood[]; messageKey: string };

export function useOnlineFoodSearch(query: string, localMatches: number, language: string, enabled: boolean): OnlineSearchState {
  const [state, setState] = useState<OnlineSearchState>({ phase: "idle", results: [] });
  const latest = useRef(0);
  useEffect(() => {
    const request = ++latest.current;
    const trimmed = query.trim();
    if (!enabled || trimmed === "") {
      setState({ phase: "idle", results: [] });
      return undefined;
    }
    if (Array.from(trimmed).length < MIN_QUERY_LENGTH) {
      setState({ phase: "tooShort", results: [] });
      return undefined;
    }
    if (localMatches >= LOCAL_MATCHES_ENOUGH) {
      setState({ phase: "idle", results: [] });
      return undefined;
    }
    setState({ phase: "searching", results: [] });
    const timer = window.setTimeout(() => {
      searchOnlineFoods(trimmed, language).then(
        (answer) => {
          if (request === latest.current) setState({ phase: "done", results: answer.results, degraded: answer.degraded === true });
        },
        (error: unknown) => {
          if (request === latest.current) setState({ phase: "failed", results: [], messageKey: onlineErrorKey(error) });
        },
      );
    }, SEARCH_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [query, localMatches, language, enabled]);
  return state;
}
