import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { CreditCardStatement, WalletAccount } from "../../types";
import { accountDisplayName, type MoneyFormat } from "../labels";

/** The closed statements still to pay, by due date, each with its payment button. */
export function CardStatementsPanel({
  statements,
  accounts,
  today,
  format,
  onPay,
}: {
  statements: readonly CreditCardStatement[];
  accounts: ReadonlyMap<string, WalletAccount>;
  today: string;
  format: MoneyFormat;
  onPay: (statement: CreditCardStatement) => void;
}) {
  const { t } = useI18n();
  const open = statements.filter((statement) => statement.status === "closed").sort((a, b) => (a.dueDate < b.dueDate ? -1 : a.dueDate > b.dueDate ? 1 : 0));
  if (open.length === 0) return null;
  const total = open.reduce((sum, statement) => sum + statement.amount, 0);
  const name = (id: string | null) => {
    const account = id ? accounts.get(id) : undefined;
    return account ? accountDisplayName(account, t) : null;
  };
  return (
    <section className="wallet-panel wallet-statements" aria-label={t("wallet.creditCard.statements")}>
      <header className="wallet-panel__header">
        <div>
          <p className="eyebrow">{t("wallet.creditCard.statements")}</p>
          <h2>{t("wallet.creditCard.toRecord")}</h2>
        </div>
        <strong className="wallet-balance">{format.money(total)}</strong>
      </header>
      <ul className="wallet-statements__list">
        {open.map((statement) => {
          const billing = name(statement.billingAccountId);
          return (
            <li key={statement.id} className="wallet-statement">
              <div>
                <strong>{name(statement.cardAccountId) ?? "—"}</strong>
                <span>{t("wallet.creditCard.dueOn", { date: format.date(statement.dueDate) })}</span>
                <span className="wallet-hint">{billing ?? t("wallet.creditCard.noBillingAccount")}</span>
              </div>
              <span className="wallet-balance">{format.money(statement.amount)}</span>
              <button type="button" className="btn-secondary" disabled={!billing || statement.dueDate > today} onClick={() => onPay(statement)}>
                {t("wallet.creditCard.record")}
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
