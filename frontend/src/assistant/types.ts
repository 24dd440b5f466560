// Records of the assistant's conversations and the answer's callbacks.

/** The modules a conversation can belong to. */
export const AI_SCOPES = ["board", "recipes", "subscriptions", "workout"] as const;
export type AiScope = (typeof AI_SCOPES)[number];

export type AiRole = "user" | "assistant";

export interface AiSessionSummary {
  id: string;
  /** Null until set from the first message. */
  title: string | null;
  createdAt: string;
  messageCount: number;
  scope: string;
}

export interface AiMessage {
  role: AiRole;
  content: string;
  createdAt: string;
}

/** A file sent with a message: its bytes in standard Base64 without a data-URL prefix. */
export interface AiAttachmentInput {
  name: string;
  mimeType: string;
  dataBase64: string;
}

export interface AiStreamCallbacks {
  onToken(text: string): void;
  onDone(creditsRemaining: number, tokensUsed: number): void;
  /** "INSUFFICIENT_CREDITS", the service's message, or the failure's text. */
  onError(text: string): void;
}
