// Password rules and storage: scrypt with a random salt per password.
import { randomBytes, scryptSync, timingSafeEqual } from "node:crypto";
import { ServiceError } from "./http";

/** At least 8 characters, an upper-case letter, a digit and a character that is neither. */
export function assertPasswordRules(password: string): void {
  const strong =
    [...password].length >= 8 && /[A-Z]/.test(password) && /[0-9]/.test(password) && /[^\p{L}\p{N}]/u.test(password);
  if (!strong) throw new ServiceError(400, "WEAK_PASSWORD");
}

export function hashPassword(password: string): string {
  const salt = randomBytes(16);
  return `scrypt$${salt.toString("base64")}$${scryptSync(password, salt, 32).toString("base64")}`;
}

export function passwordMatches(password: string, stored: string | null): boolean {
  if (!stored) return false;
  const [scheme, salt, hash] = stored.split("$");
  if (scheme !== "scrypt" || !salt || !hash) return false;
  const expected = Buffer.from(hash, "base64");
  const actual = scryptSync(password, Buffer.from(salt, "base64"), expected.length);
  return timingSafeEqual(actual, expected);
}
