import { checkPasswordRules } from "../passwordRules";

/** Shown while a typed password does not meet every rule. */
export function PasswordRulesList({ password }: { password: string }) {
  const rules = checkPasswordRules(password);
  if (!password || rules.every((rule) => rule.met)) return null;
  return (
    <ul className="account-rules" aria-label="Requisiti della password">
      {rules.map((rule) => (
        <li key={rule.label} className={rule.met ? "is-met" : "is-unmet"} data-met={rule.met}>
          <span aria-hidden="true">{rule.met ? "✓" : "•"}</span> {rule.label}
        </li>
      ))}
    </ul>
  );
}
