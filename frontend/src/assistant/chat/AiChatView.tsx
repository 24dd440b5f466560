// One conversation: its messages, the answer as it streams in, suggested first questions,
// attachments, the cards of proposed tasks, routines and recipes, and the credits left.
import { useCallback, useEffect, useRef, useState, type KeyboardEvent, type RefObject } from "react";
import { flushSync } from "react-dom";
import { createAgeRestrictionError, isAdultAccount } from "../../account";
import { nowIso } from "../../data";
import { errorText } from "../../shell/errorText";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { Popover } from "../../shell/Popover";
import { INSUFFICIENT_CREDITS, sendAiMessage } from "../aiClient";
import {
  AI_MAX_ATTACHMENTS,
  FILE_PICKER_ACCEPT,
  PHOTO_PICKER_ACCEPT,
  approximateTokens,
  attachmentBatchRefusal,
  attachmentMimeType,
  messageWithAttachments,
  readFileAsBase64,
  shownCredits,
  type PendingAttachment,
} from "../attachments";
import { loadAiMessages } from "../chatStore";
import type { AiRecipeProposal } from "../proposals/recipeProposal";
import type { AiRoutineProposal } from "../proposals/routineProposal";
import type { AiTaskProposal } from "../proposals/taskProposals";
import type { AiMessage } from "../types";
import { AiMarkdown } from "./AiMarkdown";
import { AiPanelBar } from "./AiPanelBar";
import { splitAnswer } from "./answerProposals";
import { scopeHint, suggestedPrompts } from "./prompts";
import { RecipeProposalCard, TaskProposalCard, WorkoutRoutineProposalCard, type ProposalStatus } from "./ProposalCards";

export const PROPOSAL_SUCCESS_MS = 1500;
/** After a costly drawing of the streamed text, the window gets this many times the drawing's time to itself. */
const STREAM_IDLE_RATIO = 3;
/** A drawing of the streamed text up to this long leaves the next frame free for the next one. */
const STREAM_CHEAP_DRAW_MS = 8;

export interface ApproveHandlers {
  onApproveProposal?: (proposals: AiTaskProposal[]) => Promise<void>;
  onApproveWorkoutRoutineProposal?: (proposal: AiRoutineProposal) => Promise<void>;
  onApproveRecipeProposal?: (proposal: AiRecipeProposal) => Promise<void>;
}

export interface AiChatViewProps extends ApproveHandlers {
  sessionId: string;
  onRefreshAccessToken: () => Promise<string | null>;
  credits: number;
  context: unknown;
  contextType: string;
  scope: string;
  onCreditUpdate: (credits: number) => void;
  onShowHistory: () => void;
  onClose: () => void;
}

interface ProposalSlot<T> {
  value: T;
  status: ProposalStatus;
  error: string | null;
}

interface Proposals {
  tasks: ProposalSlot<AiTaskProposal[]> | null;
  routine: ProposalSlot<AiRoutineProposal> | null;
  recipe: ProposalSlot<AiRecipeProposal> | null;
}

const NO_PROPOSALS: Proposals = { tasks: null, routine: null, recipe: null };
const slot = <T,>(value: T | null): ProposalSlot<T> | null => (value === null ? null : { value, status: "idle", error: null });
const isImage = (mimeType: string) => mimeType.startsWith("image/");

export function AiChatView(props: AiChatViewProps) {
  const { sessionId, onRefreshAccessToken, credits, context, contextType, scope, onCreditUpdate, onShowHistory, onClose } = props;
  const { onApproveProposal, onApproveWorkoutRoutineProposal, onApproveRecipeProposal } = props;
  const { t, language } = useI18n();
  const [messages, setMessages] = useState<AiMessage[]>([]);
  const [loading, setLoading] = useState(true);
  const [input, setInput] = useState("");
  const [attachments, setAttachments] = useState<PendingAttachment[]>([]);
  const [sending, setSending] = useState(false);
  const [streaming, setStreaming] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [proposals, setProposals] = useState<Proposals>(NO_PROPOSALS);
  const [menuOpen, setMenuOpen] = useState(false);
  const release = useRef<(() => void) | null>(null);
  // Tokens that arrive within one frame are drawn together at its start; after a costly
  // drawing the next waits, so a long answer never keeps the window busy.
  const frame = useRef<number | null>(null);
  const pause = useRef<number | null>(null);
  const drawnUntil = useRef(0);
  const sendingNow = useRef(false);
  const scroller = useRef<HTMLDivElement>(null);
  const addButton = useRef<HTMLButtonElement>(null);
  const photoPicker = useRef<HTMLInputElement>(null);
  const filePicker = useRef<HTMLInputElement>(null);
  const removalTimers = useRef<number[]>([]);

  useEffect(() => {
    let current = true;
    setLoading(true);
    setMessages([]);
    loadAiMessages(sessionId)
      .then((stored) => current && setMessages(stored))
      .catch((failure: unknown) => current && setError(errorText(failure)))
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [sessionId]);

  useEffect(() => {
    const element = scroller.current;
    element?.scrollTo?.({ top: element.scrollHeight, behavior: "smooth" });
  }, [messages, streaming]);

  useEffect(
    () => () => {
      release.current?.();
      if (frame.current !== null) cancelAnimationFrame(frame.current);
      if (pause.current !== null) window.clearTimeout(pause.current);
      for (const timer of removalTimers.current) window.clearTimeout(timer);
    },
    [],
  );

  const stopSending = useCallback(() => {
    if (frame.current !== null) cancelAnimationFrame(frame.current);
    if (pause.current !== null) window.clearTimeout(pause.current);
    frame.current = null;
    pause.current = null;
    sendingNow.current = false;
    setSending(false);
    setStreaming("");
  }, []);

  const send = async (typed: string) => {
    const text = typed.trim();
    if ((text === "" && attachments.length === 0) || sendingNow.current) return;
    const files = attachments;
    const message = messageWithAttachments(text, files, t("ai.attachments.analyze"));
    const shown = { tasks: Boolean(onApproveProposal), routine: Boolean(onApproveWorkoutRoutineProposal), recipe: Boolean(onApproveRecipeProposal) };
    setInput("");
    setAttachments([]);
    setMenuOpen(false);
    setProposals(NO_PROPOSALS);
    setError(null);
    sendingNow.current = true;
    setSending(true);
    setStreaming("");
    const sent: AiMessage = { role: "user", content: message, createdAt: nowIso() };
    setMessages((list) => [...list, sent]);

    const accessToken = await onRefreshAccessToken().catch(() => null);
    if (!accessToken) {
      setError(t("ai.errorGeneric"));
      stopSending();
      setMessages((list) => list.filter((entry) => entry !== sent));
      setInput(typed);
      setAttachments(files);
      return;
    }
    let answer = "";
    try {
      release.current = await sendAiMessage(
        {
          sessionId,
          accessToken,
          message,
          context,
          scope,
          contextType,
          locale: language,
          attachments: files.map(({ name, mimeType, dataBase64 }) => ({ name, mimeType, dataBase64 })),
        },
        {
          onToken: (piece) => {
            answer += piece;
            if (frame.current !== null || pause.current !== null) return;
            const draw = () => {
              frame.current = null;
              const started = performance.now();
              flushSync(() => setStreaming(answer));
              const took = performance.now() - started;
              drawnUntil.current = took > STREAM_CHEAP_DRAW_MS ? performance.now() + took * STREAM_IDLE_RATIO : 0;
            };
            const wait = drawnUntil.current - performance.now();
            if (wait <= 0) frame.current = requestAnimationFrame(draw);
            else
              pause.current = window.setTimeout(() => {
                pause.current = null;
                frame.current = requestAnimationFrame(draw);
              }, wait);
          },
          onDone: (creditsRemaining) => {
            stopSending();
            const split = splitAnswer(answer, shown);
            if (split.text !== "") setMessages((list) => [...list, { role: "assistant", content: split.text, createdAt: nowIso() }]);
            setProposals({ tasks: slot(split.tasks), routine: slot(split.routine), recipe: slot(split.recipe) });
            onCreditUpdate(creditsRemaining);
          },
          onError: (code) => {
            setError(code === INSUFFICIENT_CREDITS ? t("ai.errorInsufficientCredits") : t("ai.errorGeneric"));
            stopSending();
          },
        },
      );
    } catch (failure) {
      const code = (failure as { code?: unknown } | null)?.code;
      setError(code === "ADULT_FEATURE_REQUIRED" ? errorText(failure) : t("ai.errorGeneric"));
      stopSending();
    }
  };

  const runProposal = async <K extends keyof Proposals>(kind: K, action: (() => Promise<void>) | undefined) => {
    if (!action) return;
    const patch = (change: Partial<ProposalSlot<unknown>>) =>
      setProposals((current) => (current[kind] ? { ...current, [kind]: { ...current[kind], ...change } } : current));
    patch({ status: "loading", error: null });
    try {
      await action();
      patch({ status: "success" });
      removalTimers.current.push(window.setTimeout(() => setProposals((current) => ({ ...current, [kind]: null })), PROPOSAL_SUCCESS_MS));
    } catch (failure) {
      patch({ status: "error", error: errorText(failure) });
    }
  };
  const reject = (kind: keyof Proposals) => setProposals((current) => ({ ...current, [kind]: null }));

  const addFiles = async (list: FileList | null) => {
    const picked = Array.from(list ?? []);
    setMenuOpen(false);
    if (picked.length === 0) return;
    const refusal = attachmentBatchRefusal(attachments, picked);
    if (refusal) {
      setError(t(`ai.attachments.${refusal}`));
      return;
    }
    try {
      const read = await Promise.all(
        picked.map(async (file) => ({
          id: crypto.randomUUID(),
          name: file.name,
          mimeType: attachmentMimeType(file.name) ?? "",
          size: file.size,
          dataBase64: await readFileAsBase64(file),
        })),
      );
      setAttachments((waiting) => [...waiting, ...read]);
      setError(null);
    } catch {
      setError(t("ai.attachments.readError"));
    }
  };

  // The menu closes first, so the picker is no longer behind an open layer when it is clicked.
  const pick = (picker: RefObject<HTMLInputElement | null>) => {
    flushSync(() => setMenuOpen(false));
    picker.current?.click();
  };

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== "Enter" || event.shiftKey || event.nativeEvent.isComposing) return;
    event.preventDefault();
    void send(input);
  };

  const bar = <AiPanelBar title={t("ai.title")} onClose={onClose} onShowHistory={onShowHistory} />;

  if (!isAdultAccount()) {
    return (
      <div className="ai-chat">
        {bar}
        <p className="ai-panel__notice" role="alert">
          {createAgeRestrictionError(true).message}
        </p>
      </div>
    );
  }

  return (
    <div className="ai-chat">
      {bar}
      <div className="ai-chat__scroll" ref={scroller} aria-live="polite" aria-busy={sending}>
        {loading ? (
          <p className="ai-panel__loading">{t("ai.history.loading")}</p>
        ) : (
          messages.length === 0 &&
          !sending && (
            <div className="ai-chat__intro">
              <p className="ai-chat__intro-title">{t("ai.chat.howCanIHelp")}</p>
              <p className="ai-chat__intro-hint">{t(scopeHint(scope))}</p>
              <div className="ai-chat__suggestions">
                {suggestedPrompts(scope).map((key) => (
                  <button key={key} type="button" className="ai-chat__suggestion" onClick={() => void send(t(key))}>
                    {t(key)}
                  </button>
                ))}
              </div>
            </div>
          )
        )}
        {messages.map((message, index) =>
          message.role === "user" ? (
            <div key={index} className="ai-bubble ai-bubble--user">
              {message.content}
            </div>
          ) : (
            <div key={index} className="ai-bubble ai-bubble--assistant">
              <AiMarkdown text={message.content} />
            </div>
          ),
        ).concat(
          // Keyed as the message the answer becomes, so the finished answer keeps the streamed
          // one's reading and elements instead of reading and drawing it all again.
          sending
            ? [
                streaming === "" ? (
                  <div key={messages.length} className="ai-bubble ai-bubble--assistant ai-chat__typing" aria-label={t("ai.connecting")}>
                    <span />
                    <span />
                    <span />
                  </div>
                ) : (
                  <div key={messages.length} className="ai-bubble ai-bubble--assistant ai-bubble--streaming">
                    <AiMarkdown text={streaming} />
                    <span className="ai-chat__cursor" aria-hidden="true" />
                  </div>
                ),
              ]
            : [],
        )}
        {proposals.tasks && onApproveProposal && (
          <TaskProposalCard
            proposal={proposals.tasks.value}
            status={proposals.tasks.status}
            errorDetail={proposals.tasks.error}
            context={context}
            onApprove={() => void runProposal("tasks", () => onApproveProposal(proposals.tasks!.value))}
            onReject={() => reject("tasks")}
          />
        )}
        {proposals.routine && onApproveWorkoutRoutineProposal && (
          <WorkoutRoutineProposalCard
            proposal={proposals.routine.value}
            status={proposals.routine.status}
            errorDetail={proposals.routine.error}
            onApprove={() => void runProposal("routine", () => onApproveWorkoutRoutineProposal(proposals.routine!.value))}
            onReject={() => reject("routine")}
          />
        )}
        {proposals.recipe && onApproveRecipeProposal && (
          <RecipeProposalCard
            proposal={proposals.recipe.value}
            status={proposals.recipe.status}
            errorDetail={proposals.recipe.error}
            onApprove={() => void runProposal("recipe", () => onApproveRecipeProposal(proposals.recipe!.value))}
            onReject={() => reject("recipe")}
          />
        )}
      </div>
      {error !== null && (
        <p className="ai-chat__error" role="alert">
          {error}
        </p>
      )}
      <footer className="ai-chat__composer">
        {attachments.length > 0 && (
          <ul className="ai-chat__chips">
            {attachments.map((file) => (
              <li key={file.id} className="ai-chat__chip">
                {isImage(file.mimeType) ? (
                  <img className="ai-chat__thumb" src={`data:${file.mimeType};base64,${file.dataBase64}`} alt="" />
                ) : (
                  <span className="ai-chat__ext">{file.name.slice(file.name.lastIndexOf(".") + 1).toUpperCase()}</span>
                )}
                <span className="ai-chat__chip-name">{file.name}</span>
                <button
                  type="button"
                  className="ai-chat__chip-remove"
                  aria-label={`${t("ai.attachments.remove")}: ${file.name}`}
                  title={t("ai.attachments.remove")}
                  onClick={() => setAttachments((waiting) => waiting.filter((entry) => entry.id !== file.id))}
                >
                  ×
                </button>
              </li>
            ))}
          </ul>
        )}
        <div className="ai-chat__input-row">
          <button
            ref={addButton}
            type="button"
            className="ai-chat__add"
            aria-label={t("ai.attachments.add")}
            title={t("ai.attachments.add")}
            aria-haspopup="menu"
            aria-expanded={menuOpen}
            disabled={sending || attachments.length >= AI_MAX_ATTACHMENTS}
            onClick={() => setMenuOpen((open) => !open)}
          >
            +
          </button>
          <textarea
            className="ai-chat__input"
            data-autofocus
            rows={1}
            value={input}
            placeholder={t("ai.chat.placeholder")}
            aria-label={t("ai.chat.placeholder")}
            readOnly={sending}
            onChange={(event) => setInput(event.target.value)}
            onKeyDown={onKeyDown}
          />
          <button
            type="button"
            className="ai-chat__send"
            aria-label={t("ai.button.send")}
            title={t("ai.button.send")}
            disabled={sending || (input.trim() === "" && attachments.length === 0)}
            onClick={() => void send(input)}
          >
            ➤
          </button>
        </div>
        <input ref={photoPicker} type="file" hidden multiple accept={PHOTO_PICKER_ACCEPT} onChange={(event) => void addFiles(event.target.files).finally(() => (event.target.value = ""))} />
        <input ref={filePicker} type="file" hidden multiple accept={FILE_PICKER_ACCEPT} onChange={(event) => void addFiles(event.target.files).finally(() => (event.target.value = ""))} />
        {shownCredits(credits) !== null && (
          <p className="ai-chat__credits">
            {`${t("ai.chat.creditsLeft", { n: credits })} · ${t("ai.chat.tokensApprox", { tok: approximateTokens(credits) })}`}
          </p>
        )}
        <p className="ai-chat__disclaimer">{t("ai.chat.disclaimer")}</p>
      </footer>
      {menuOpen && (
        <Popover anchor={addButton} onClose={() => setMenuOpen(false)} className="ai-chat__menu" role="menu" aria-label={t("ai.attachments.add")}>
          <button type="button" role="menuitem" className="ai-chat__menu-item" onClick={() => pick(photoPicker)}>
            {t("ai.attachments.photos")}
          </button>
          <button type="button" role="menuitem" className="ai-chat__menu-item" onClick={() => pick(filePicker)}>
            {t("ai.attachments.files")}
          </button>
        </Popover>
      )}
    </div>
  );
}
