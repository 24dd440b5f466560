// The assistant's conversations and messages. They live in the base database whatever
// profile is active, in the tables its start-up migrations create; statements use "?".
import { nowIso } from "../data";
import { SqlDatabase } from "../host";
import type { AiMessage, AiRole, AiSessionSummary } from "./types";

export const AI_DATABASE_URL = "sqlite:quorvel.db";
export const AI_TITLE_MAX_LENGTH = 60;

/** Loads the base database through the bridge (on every call). */
export function loadAiDatabase(): Promise<SqlDatabase> {
  return SqlDatabase.load(AI_DATABASE_URL);
}

interface SessionRow {
  id: string;
  title: string | null;
  created_at: string;
  scope: string;
  message_count: number;
}

/** Conversations newest first; with a scope, only that scope's. */
export async function loadAiSessions(scope?: string): Promise<AiSessionSummary[]> {
  const database = await loadAiDatabase();
  const rows = await database.select<SessionRow>(
    `SELECT s.id, s.title, s.created_at, s.scope,
       (SELECT COUNT(*) FROM ai_messages m WHERE m.session_id = s.id) AS message_count
     FROM ai_sessions s ${scope === undefined ? "" : "WHERE s.scope = ?"}
     ORDER BY s.created_at DESC, s.rowid DESC`,
    scope === undefined ? [] : [scope],
  );
  return rows.map((row) => ({
    id: row.id,
    title: row.title,
    createdAt: row.created_at,
    messageCount: Number(row.message_count),
    scope: row.scope,
  }));
}

/** Creates the conversation's row once; an existing row stays as it is. */
export async function ensureAiSession(id: string, createdAt: string, scope: string): Promise<void> {
  const database = await loadAiDatabase();
  await database.execute("INSERT OR IGNORE INTO ai_sessions (id, title, created_at, scope) VALUES (?, NULL, ?, ?)", [id, createdAt, scope]);
}

/** The conversation's messages, oldest first. */
export async function loadAiMessages(sessionId: string): Promise<AiMessage[]> {
  const database = await loadAiDatabase();
  const rows = await database.select<{ role: string; content: string; created_at: string }>(
    "SELECT role, content, created_at FROM ai_messages WHERE session_id = ? ORDER BY created_at ASC, rowid ASC",
    [sessionId],
  );
  return rows.map((row) => ({ role: row.role === "assistant" ? "assistant" : "user", content: row.content, createdAt: row.created_at }));
}

export async function appendAiMessage(sessionId: string, role: AiRole, content: string): Promise<void> {
  const database = await loadAiDatabase();
  await database.execute("INSERT INTO ai_messages (id, session_id, role, content, created_at) VALUES (?, ?, ?, ?, ?)", [
    crypto.randomUUID(),
    sessionId,
    role,
    content,
    nowIso(),
  ]);
}

/** The trimmed text cut to 60 UTF-16 units, never between the two halves of a character. */
export function aiSessionTitle(text: string): string {
  const cut = text.trim().slice(0, AI_TITLE_MAX_LENGTH);
  return /[\uD800-\uDBFF]$/.test(cut) ? cut.slice(0, -1) : cut;
}

/** Sets the title from the first message; a title once set never changes. */
export async function setAiSessionTitleOnce(sessionId: string, text: string): Promise<void> {
  const database = await loadAiDatabase();
  await database.execute("UPDATE ai_sessions SET title = ? WHERE id = ? AND title IS NULL", [aiSessionTitle(text), sessionId]);
}

/** Deletes the conversation; its messages go with it. */
export async function deleteAiSession(id: string): Promise<void> {
  const database = await loadAiDatabase();
  await database.execute("DELETE FROM ai_sessions WHERE id = ?", [id]);
}
