import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { addDays } from "../../calendar";
import type { WalletAccount, WalletCategory, WalletTransaction } from "../../types";
import { walletCategoryLabel, type MoneyFormat } from "../labels";
import { groupByDay, type MovementFilters, type MovementSort } from "../walletView";
import { MovementRow, type MovementContext } from "./MovementRow";
import { accountOptions } from "../fields/Fields";
import { keySegment } from "../../../shell/i18n/translator";

const PAGE = 60;
const SORTS: readonly MovementSort[] = ["date-desc", "date-asc", "amount-desc", "amount-asc"];

/** The period's movements with search, account, category and order; grouped by day when ordered by date. */
export function MovementList({
  movements,
  filters,
  onFilters,
  accounts,
  categories,
  context,
  today,
  format,
  onAdd,
  onOpen,
}: {
  movements: readonly WalletTransaction[];
  filters: MovementFilters;
  onFilters: (filters: MovementFilters) => void;
  accounts: readonly WalletAccount[];
  categories: readonly WalletCategory[];
  context: MovementContext;
  today: string;
  format: MoneyFormat;
  onAdd: () => void;
  onOpen: (movement: WalletTransaction) => void;
}) {
  const { t } = useI18n();
  const [shown, setShown] = useState(PAGE);
  const visible = movements.slice(0, shown);
  const byDate = filters.sort.startsWith("date");
  const dayLabel = (date: string) =>
    date === today ? t("wallet.movements.today") : date === addDays(today, -1) ? t("wallet.movements.yesterday") : format.date(date, { weekday: "long", day: "numeric", month: "long" });
  const rows = (list: readonly WalletTransaction[]) => list.map((movement) => <MovementRow key={movement.id} movement={movement} context={context} format={format} onOpen={() => onOpen(movement)} />);
  return (
    <section className="wallet-panel wallet-movement-list" aria-label={t("wallet.movements.title")}>
      <header className="wallet-panel__header">
        <h2>{t("wallet.movements.title")}</h2>
        <button type="button" className="modal-button wallet-accent-button" onClick={onAdd}>
          {t("wallet.movements.add")}
        </button>
      </header>
      <div className="wallet-filters">
        <input type="search" value={filters.search} placeholder={t("wallet.movements.search")} aria-label={t("wallet.movements.search")} onChange={(event) => onFilters({ ...filters, search: event.target.value })} />
        <select value={filters.account} aria-label={t("wallet.movement.account")} onChange={(event) => onFilters({ ...filters, account: event.target.value })}>
          <option value="all">{t("wallet.movements.allAccounts")}</option>
          {accountOptions(accounts, t)}
        </select>
        <select value={filters.category} aria-label={t("wallet.movement.category")} onChange={(event) => onFilters({ ...filters, category: event.target.value })}>
          <option value="all">{t("wallet.movements.allCategories")}</option>
          {categories.map((category) => (
            <option key={category.id} value={category.id}>
              {walletCategoryLabel(category, t)}
            </option>
          ))}
        </select>
        <select value={filters.sort} aria-label={t("wallet.movements.sort")} onChange={(event) => onFilters({ ...filters, sort: event.target.value as MovementSort })}>
          {SORTS.map((sort) => (
            <option key={sort} value={sort}>
              {t(`wallet.movements.sort.${keySegment(sort)}`)}
            </option>
          ))}
        </select>
      </div>
      {movements.length === 0 ? (
        <p className="empty-panel">{t("wallet.movements.empty")}</p>
      ) : byDate ? (
        groupByDay(visible).map((group) => (
          <div key={group.date} className="wallet-day">
            <h3 className="wallet-day__label">{dayLabel(group.date)}</h3>
            <ul className="wallet-movements">{rows(group.movements)}</ul>
          </div>
        ))
      ) : (
        <ul className="wallet-movements">{rows(visible)}</ul>
      )}
      {movements.length > shown && (
        <button type="button" className="btn-secondary wallet-more" onClick={() => setShown((count) => count + PAGE)}>
          {t("wallet.movements.more", { count: movements.length - shown })}
        </button>
      )}
    </section>
  );
}
