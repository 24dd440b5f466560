import { useShell } from "../../shell/ShellContext";
import { deleteTimeDurnixBlock, type TimeActivity, type TimeBlock } from "../repository/timeDurnix";
import { TrackerModal } from "../page/TrackerModal";
import { RELOAD_TIME_DURNIX, TRACKER_MESSAGES } from "../page/trackerMessages";
import { clockText, durationText } from "./timer";
import { blockMinutes } from "./week";

/** A block's details, with its delete button. */
export function BlockDialog({
  block,
  activities,
  longDate,
  onClose,
}: {
  block: TimeBlock;
  activities: readonly TimeActivity[];
  longDate: (date: string) => string;
  onClose: () => void;
}) {
  const shell = useShell();
  const activity = activities.find((candidate) => candidate.id === block.activityId);
  const rows: [string, string][] = [
    ["Categoria", activity?.name ?? "Attivita"],
    ["Data", longDate(block.date)],
    ["Inizio", clockText(new Date(block.startedAt))],
    ["Fine", clockText(new Date(block.endedAt))],
    ["Durata", durationText(blockMinutes(block))],
  ];
  if (block.note) rows.push(["Nota", block.note]);
  return (
    <TrackerModal title="Dettaglio blocco" onClose={onClose} cardClassName="time-durnix__detail">
      <dl className="tracker-facts">
        {rows.map(([term, value]) => (
          <div key={term}>
            <dt>{term}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      <div className="modal-actions">
        <button
          type="button"
          className="modal-button modal-button--danger"
          onClick={() =>
            void shell
              .runWrite({
                write: () => deleteTimeDurnixBlock(block.id).then(() => true),
                syncModule: "tracker",
                after: () => shell.reload(RELOAD_TIME_DURNIX),
                failureMessage: TRACKER_MESSAGES.deleteTimeBlock,
              })
              .then((deleted) => deleted && onClose())
          }
        >
          Elimina blocco
        </button>
      </div>
    </TrackerModal>
  );
}
