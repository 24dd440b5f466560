// Files attached to a message: which types are taken, the limits of one message, and
// reading a picked file as Base64.

export const AI_MAX_ATTACHMENTS = 4;
export const AI_MAX_ATTACHMENT_BYTES = 8 * 1024 * 1024;
export const AI_MAX_ATTACHMENTS_TOTAL_BYTES = 12 * 1024 * 1024;

export const AI_ATTACHMENT_MIME_TYPES: Readonly<Record<string, string>> = {
  jpg: "image/jpeg",
  jpeg: "image/jpeg",
  png: "image/png",
  txt: "text/plain",
  json: "application/json",
  pdf: "application/pdf",
  docx: "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
};

export const PHOTO_PICKER_ACCEPT = ".jpg,.jpeg,.png,image/jpeg,image/png";
export const FILE_PICKER_ACCEPT = ".txt,.json,.pdf,.docx,.jpg,.jpeg,.png";

export interface PendingAttachment {
  id: string;
  name: string;
  mimeType: string;
  size: number;
  dataBase64: string;
}

/** The type of a file by its lower-cased extension; null when it is not taken. */
export function attachmentMimeType(fileName: string): string | null {
  const dot = fileName.lastIndexOf(".");
  const extension = dot < 0 ? "" : fileName.slice(dot + 1).toLowerCase();
  return Object.hasOwn(AI_ATTACHMENT_MIME_TYPES, extension) ? AI_ATTACHMENT_MIME_TYPES[extension] : null;
}

export type AttachmentRefusal = "tooMany" | "unsupported" | "tooLarge" | "totalTooLarge";

/** Why a batch of picked files cannot join the waiting ones; null when all of it can. */
export function attachmentBatchRefusal(waiting: readonly { size: number }[], picked: readonly { name: string; size: number }[]): AttachmentRefusal | null {
  if (waiting.length + picked.length > AI_MAX_ATTACHMENTS) return "tooMany";
  let total = waiting.reduce((sum, file) => sum + file.size, 0);
  for (const file of picked) {
    if (attachmentMimeType(file.name) === null) return "unsupported";
    if (file.size > AI_MAX_ATTACHMENT_BYTES) return "tooLarge";
    total += file.size;
    if (total > AI_MAX_ATTACHMENTS_TOTAL_BYTES) return "totalTooLarge";
  }
  return null;
}

/** The file's bytes in standard Base64, without the data-URL prefix. */
export function readFileAsBase64(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => {
      const url = typeof reader.result === "string" ? reader.result : "";
      const comma = url.indexOf(",");
      if (comma < 0) reject(new Error("The file could not be read as a data URL"));
      else resolve(url.slice(comma + 1));
    };
    reader.onerror = () => reject(reader.error ?? new Error("The file could not be read"));
    reader.readAsDataURL(file);
  });
}

/** The message text: the typed text, or the request to analyse the files, with one line per file. */
export function messageWithAttachments(text: string, attachments: readonly { name: string }[], analyzeText: string): string {
  if (attachments.length === 0) return text;
  return `${text === "" ? analyzeText : text}\n\n${attachments.map((file) => `📎 ${file.name}`).join("\n")}`;
}

/** Credits as they may be shown: a whole number of at least 0, else none. */
export function shownCredits(credits: unknown): number | null {
  return typeof credits === "number" && Number.isSafeInteger(credits) && credits >= 0 ? credits : null;
}

/** "25k", "1.0M": the approximate tokens the credits buy. */
export function approximateTokens(credits: number): string {
  const tokens = credits * 2000;
  return tokens >= 1_000_000 ? `${(tokens / 1_000_000).toFixed(1)}M` : `${Math.round(tokens / 1000)}k`;
}
