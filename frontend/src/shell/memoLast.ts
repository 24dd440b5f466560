/**
 * Wraps a pure function so that a call with the same arguments as the previous one (each
 * compared with Object.is) answers the previous result. Kept at module level, the result
 * outlives the component that asked for it: a page shown again over unchanged records
 * does not derive its figures again.
 */
export function memoLast<Args extends readonly unknown[], Result>(compute: (...args: Args) => Result): (...args: Args) => Result {
  let last: { args: Args; result: Result } | null = null;
  return (...args: Args) => {
    if (last && last.args.length === args.length && last.args.every((value, index) => Object.is(value, args[index]))) return last.result;
    const result = compute(...args);
    last = { args, result };
    return result;
  };
}
