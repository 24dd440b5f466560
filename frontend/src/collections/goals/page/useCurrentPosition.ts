import { useState } from "react";
import { useDayChange } from "../../../shell/dayChange";
import { currentPosition } from "../progress";

type Position = ReturnType<typeof currentPosition>;

const samePosition = (a: Position, b: Position) => a.year === b.year && a.quarter === b.quarter && a.week === b.week;

/** Today's quarter and week, moving on after midnight (and on return to the window) while the page stays open. */
export function useCurrentPosition(): Position {
  const [position, setPosition] = useState(() => currentPosition());
  useDayChange(() =>
    setPosition((shown) => {
      const next = currentPosition();
      return samePosition(shown, next) ? shown : next;
    }),
  );
  return position;
}
