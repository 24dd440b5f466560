import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { roundMoney } from "../../money";
import type { TaxPayload } from "../../tax";
import type { WalletAccount, WalletCategory, WalletTransaction } from "../../types";
import { accountDisplayName, walletCategoryLabel, type MoneyFormat } from "../labels";

export interface MovementContext {
  accounts: ReadonlyMap<string, WalletAccount>;
  categories: ReadonlyMap<string, WalletCategory>;
  /** Tax portions by movement id, for movements whose source account is enabled. */
  portions: ReadonlyMap<string, TaxPayload>;
  enabledAccounts: ReadonlySet<string>;
}

/** One movement: type badge, label, category and account, signed amount and tax portion; opens its dialog. */
export function MovementRow({ movement, context, format, onOpen }: { movement: WalletTransaction; context: MovementContext; format: MoneyFormat; onOpen: () => void }) {
  const { t } = useI18n();
  const account = context.accounts.get(movement.accountId);
  const target = movement.targetAccountId ? context.accounts.get(movement.targetAccountId) : undefined;
  const category = movement.categoryId ? context.categories.get(movement.categoryId) : undefined;
  const categoryText = category ? walletCategoryLabel(category, t) : t("wallet.category.none");
  const name = (entry: WalletAccount | undefined) => (entry ? accountDisplayName(entry, t) : "—");
  let label = movement.description;
  if (!label) {
    if (movement.type === "investment") label = t("wallet.movement.type.investment");
    else if (movement.type === "transfer") label = `${name(account)} → ${name(target)}`;
    else label = categoryText;
  }
  const sign = movement.type === "income" ? "+" : movement.type === "transfer" ? "" : "-";
  const portion = context.portions.get(movement.id);
  const showsPortion = context.enabledAccounts.has(movement.accountId) && portion?.transactionType === movement.type;
  return (
    <li>
      <button type="button" className={`wallet-movement wallet-movement--${movement.type}`} onClick={onOpen}>
        <span className="wallet-movement__badge">{t(`wallet.movement.type.${movement.type}`)}</span>
        <span className="wallet-movement__text">
          <span className="wallet-movement__label">{label}</span>
          <span className="wallet-movement__meta">
            {movement.type === "income" || movement.type === "expense" ? `${categoryText} · ` : ""}
            {movement.type === "transfer" ? `${name(account)} → ${name(target)}` : name(account)}
          </span>
        </span>
        <span className="wallet-movement__amount wallet-balance">
          {sign}
          {format.money(movement.amount)}
          {showsPortion && (
            <span className="wallet-movement__tax">{t("wallet.tax.ofWhich", { amount: format.money(roundMoney(Math.min(portion.amount ?? 0, movement.amount))) })}</span>
          )}
        </span>
      </button>
    </li>
  );
}
