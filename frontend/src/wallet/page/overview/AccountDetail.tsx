import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { cardAvailableCredit, cardDebt, cardLimitUsedPercent, cardRemainingBudget } from "../../cards";
import { INVESTMENTS_ACCOUNT_ID } from "../../constants";
import type { TaxReserve } from "../../tax";
import type { WalletAccount, WalletCreditCard, WalletTransaction } from "../../types";
import { accountDisplayName, type MoneyFormat } from "../labels";
import { accountFlows, accountShare } from "../walletView";
import { MovementRow, type MovementContext } from "./MovementRow";

/** The chosen account: balance and share, reserve, card figures, and the period's movements. */
export function AccountDetail({
  account,
  balance,
  countedBalances,
  reserve,
  card,
  movements,
  allTransactions,
  today,
  context,
  format,
  onEdit,
  onOpenMovement,
}: {
  account: WalletAccount;
  balance: number;
  countedBalances: readonly number[];
  reserve: TaxReserve;
  card: WalletCreditCard | undefined;
  movements: readonly WalletTransaction[];
  allTransactions: readonly WalletTransaction[];
  today: string;
  context: MovementContext;
  format: MoneyFormat;
  onEdit: () => void;
  onOpenMovement: (movement: WalletTransaction) => void;
}) {
  const { t } = useI18n();
  const flows = accountFlows(account.id, movements);
  const reserved = reserve.reserve(account.id);
  const budget = card ? cardRemainingBudget({ ...card }, allTransactions, today) : null;
  return (
    <section className="wallet-panel wallet-account-detail" aria-label={accountDisplayName(account, t)}>
      <header className="wallet-panel__header">
        <div>
          <p className="eyebrow">{t("wallet.accounts.detail")}</p>
          <h2>{accountDisplayName(account, t)}</h2>
        </div>
        <button type="button" className="btn-secondary" onClick={onEdit}>
          {t("common.edit")}
        </button>
      </header>
      <dl className="wallet-facts">
        <div>
          <dt>{t("wallet.accounts.balance")}</dt>
          <dd className="wallet-balance">{format.money(balance)}</dd>
        </div>
        <div>
          <dt>{t("wallet.accounts.share")}</dt>
          <dd>{format.percent(accountShare(balance, countedBalances)).replace("+", "")}</dd>
        </div>
        {reserve.activeAccountIds.includes(account.id) && (
          <>
            <div>
              <dt>{t("wallet.tax.reserved")}</dt>
              <dd className="wallet-balance">{format.money(reserved)}</dd>
            </div>
            <div>
              <dt>{t("wallet.tax.availableBalance")}</dt>
              <dd className="wallet-balance">{format.money(balance - reserved)}</dd>
            </div>
          </>
        )}
        {card && (
          <>
            <div>
              <dt>{t("wallet.creditCard.due")}</dt>
              <dd className="wallet-balance">{format.money(cardDebt(balance))}</dd>
            </div>
            <div>
              <dt>{t("wallet.creditCard.limit")}</dt>
              <dd className="wallet-balance">{format.money(card.creditLimit)}</dd>
            </div>
            <div>
              <dt>{t("wallet.creditCard.available")}</dt>
              <dd className="wallet-balance">{format.money(cardAvailableCredit(card.creditLimit, reserve.displayedBalance(balance, account.id)))}</dd>
            </div>
            <div>
              <dt>{t("wallet.creditCard.limitUsed", { percent: cardLimitUsedPercent(balance, card.creditLimit) })}</dt>
              <dd>
                <span className="wallet-meter" style={{ ["--meter" as string]: `${Math.min(100, cardLimitUsedPercent(balance, card.creditLimit))}%` }} />
              </dd>
            </div>
            {budget !== null && (
              <div>
                <dt>{t("wallet.creditCard.budgetLeft")}</dt>
                <dd className="wallet-balance">{format.money(budget)}</dd>
              </div>
            )}
          </>
        )}
      </dl>
      {account.id !== INVESTMENTS_ACCOUNT_ID && (
        <>
          <dl className="wallet-facts wallet-facts--flows">
            <div>
              <dt>{t("wallet.accounts.incoming")}</dt>
              <dd className="wallet-balance">{format.money(flows.incoming)}</dd>
            </div>
            <div>
              <dt>{t("wallet.accounts.outgoing")}</dt>
              <dd className="wallet-balance">{format.money(flows.outgoing)}</dd>
            </div>
            <div>
              <dt>{t("wallet.accounts.net")}</dt>
              <dd className="wallet-balance">{format.signed(flows.net)}</dd>
            </div>
          </dl>
          {movements.length === 0 ? (
            <p className="empty-panel">{t("wallet.accounts.noMovements")}</p>
          ) : (
            <ul className="wallet-movements">
              {movements.map((movement) => (
                <MovementRow key={movement.id} movement={movement} context={context} format={format} onOpen={() => onOpenMovement(movement)} />
              ))}
            </ul>
          )}
        </>
      )}
    </section>
  );
}
