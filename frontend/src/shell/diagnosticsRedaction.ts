// Secrets never reach the diagnostics log: tokens, passwords, keys and Authorization
// values are replaced before an event is recorded.
export const REDACTED = "[redacted]";

const NAME_CHARS = "A-Za-z0-9_.-";
const QUOTED_OR_BARE = `"(?:[^"\\\\]|\\\\.)*"|'[^']*'|[^\\s,;&}\\]"']+`;

// An Authorization header's whole value, whatever its scheme.
const AUTHORIZATION = new RegExp(
  `(["']?)((?:proxy-)?authorization)\\1(\\s*[:=]\\s*)("(?:[^"\\\\]|\\\\.)*"|'[^']*'|[^\\r\\n,;}"']+)`,
  "gi",
);
// A credential after an authentication scheme anywhere in a text.
const SCHEME_CREDENTIAL = /\b(Bearer|Basic)\s+[A-Za-z0-9\-._~+/]+=*/gi;
// A JSON Web Token.
const JWT = /\beyJ[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]*/g;
// "name": value, name: value and name=value whose name speaks of a secret.
const SECRET_FIELD = new RegExp(
  `(^|[^${NAME_CHARS}])(["']?)([${NAME_CHARS}]*(?:token|password|passwd|passphrase|secret|verifier|api[-_]?key)[${NAME_CHARS}]*|[${NAME_CHARS}]*key)\\2(\\s*[:=]\\s*)(${QUOTED_OR_BARE})`,
  "gi",
);

function quotedLike(value: string): string {
  const quote = value.startsWith('"') || value.startsWith("'") ? value[0] : "";
  return `${quote}${REDACTED}${quote}`;
}

export function redactSecrets(text: string): string {
  return text
    .replace(AUTHORIZATION, (_m, quote: string, name: string, sep: string, value: string) => `${quote}${name}${quote}${sep}${quotedLike(value)}`)
    .replace(SCHEME_CREDENTIAL, (_m, scheme: string) => `${scheme} ${REDACTED}`)
    .replace(JWT, REDACTED)
    .replace(
      SECRET_FIELD,
      (_m, lead: string, quote: string, name: string, sep: string, value: string) =>
        `${lead}${quote}${name}${quote}${sep}${quotedLike(value)}`,
    );
}
