// The password rules the sign-in dialog shows while a password is typed.
export interface PasswordRule {
  label: string;
  met: boolean;
}

export function checkPasswordRules(password: string): PasswordRule[] {
  return [
    { label: "Almeno 8 caratteri", met: [...password].length >= 8 },
    { label: "Almeno una lettera maiuscola", met: /[A-Z]/.test(password) },
    { label: "Almeno un numero", met: /[0-9]/.test(password) },
    { label: "Almeno un carattere speciale", met: /[^\p{L}\p{N}]/u.test(password) },
  ];
}

export const passwordMeetsRules = (password: string) => checkPasswordRules(password).every((rule) => rule.met);
