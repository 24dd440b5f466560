import { useRef } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { INVESTMENTS_ACCOUNT_ID } from "../../constants";
import { cardDebt } from "../../cards";
import type { TaxReserve } from "../../tax";
import type { WalletAccount, WalletCreditCard } from "../../types";
import { ACCOUNT_TYPE_KEYS, accountDisplayName, accountGlyph, type MoneyFormat } from "../labels";

/** One chip per account (and the tax fund when it is shown); the arrows scroll by 70% of the rail. */
export function AccountRail({
  accounts,
  balances,
  cards,
  reserve,
  selectedId,
  onSelect,
  onOpenTaxes,
  format,
}: {
  accounts: readonly WalletAccount[];
  balances: ReadonlyMap<string, number>;
  cards: readonly WalletCreditCard[];
  reserve: TaxReserve;
  selectedId: string | null;
  onSelect: (id: string) => void;
  onOpenTaxes: () => void;
  format: MoneyFormat;
}) {
  const { t } = useI18n();
  const rail = useRef<HTMLDivElement>(null);
  const scroll = (direction: -1 | 1) => {
    const element = rail.current;
    if (element) element.scrollBy({ left: direction * Math.max(200, element.clientWidth * 0.7), behavior: "smooth" });
  };
  return (
    <section className="wallet-rail" aria-label={t("wallet.accounts.title")}>
      <button type="button" className="wallet-rail__arrow" aria-label={t("wallet.accounts.scrollLeft")} onClick={() => scroll(-1)}>
        ‹
      </button>
      <div className="wallet-rail__chips" ref={rail}>
        {accounts.map((account) => {
          const balance = balances.get(account.id) ?? 0;
          const isCard = cards.some((card) => card.accountId === account.id);
          const typeLabel = account.id === INVESTMENTS_ACCOUNT_ID ? t("wallet.accountType.investment") : t(isCard ? ACCOUNT_TYPE_KEYS.credit_card : ACCOUNT_TYPE_KEYS[account.type]);
          return (
            <button
              key={account.id}
              type="button"
              className={selectedId === account.id ? "wallet-chip is-active" : "wallet-chip"}
              style={{ ["--chip-color" as string]: account.color }}
              aria-pressed={selectedId === account.id}
              onClick={() => onSelect(account.id)}
            >
              <span className="wallet-chip__icon" aria-hidden="true">
                {accountGlyph(account.icon)}
              </span>
              <span className="wallet-chip__name">{accountDisplayName(account, t)}</span>
              <span className="wallet-chip__type">{typeLabel}</span>
              <span className="wallet-chip__balance wallet-balance" title={isCard ? t("wallet.creditCard.due") : undefined}>
                {format.money(isCard ? cardDebt(balance) : reserve.displayedBalance(balance, account.id))}
              </span>
            </button>
          );
        })}
        {reserve.isActive && reserve.showsFund && (
          <button type="button" className="wallet-chip wallet-chip--taxes" onClick={onOpenTaxes}>
            <span className="wallet-chip__icon" aria-hidden="true">
              {accountGlyph("taxes")}
            </span>
            <span className="wallet-chip__name">{t("wallet.tax.fund")}</span>
            <span className="wallet-chip__type">{t("wallet.tax.fundType")}</span>
            <span className="wallet-chip__balance wallet-balance">{format.money(reserve.fund)}</span>
          </button>
        )}
      </div>
      <button type="button" className="wallet-rail__arrow" aria-label={t("wallet.accounts.scrollRight")} onClick={() => scroll(1)}>
        ›
      </button>
    </section>
  );
}
