import { useRef, useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import type { CategoryType, WalletCategory, WalletTransaction } from "../../types";
import { walletCategoryLabel, type MoneyFormat } from "../labels";
import { reportTable, type ReportRow, type ReportTable } from "../walletView";

const UNCATEGORISED_COLOR: Readonly<Record<CategoryType, string>> = { expense: "#ef8f73", income: "#8ad8a8" };

/** The selected year's expense and income by category and month. */
export function ReportTab({
  year,
  transactions,
  categories,
  format,
}: {
  year: number;
  transactions: readonly WalletTransaction[];
  categories: readonly WalletCategory[];
  format: MoneyFormat;
}) {
  const { locale } = useI18n();
  return (
    <div className="wallet-report">
      {(["expense", "income"] as const).map((type) => (
        <ReportSection key={type} type={type} table={reportTable(transactions, categories, year, type, locale)} year={year} format={format} />
      ))}
    </div>
  );
}

function ReportSection({ type, table, year, format }: { type: CategoryType; table: ReportTable; year: number; format: MoneyFormat }) {
  const { t, locale } = useI18n();
  const [expanded, setExpanded] = useState<string | null>(null);
  const scroller = useRef<HTMLDivElement>(null);
  const months = Array.from({ length: 12 }, (_, index) => new Date(year, index, 1).toLocaleDateString(locale, { month: "short" }));
  const label = (row: ReportRow) => (row.category ? walletCategoryLabel(row.category, t) : t("wallet.category.none"));
  const color = (row: ReportRow) => row.category?.color ?? UNCATEGORISED_COLOR[type];
  const scroll = (direction: -1 | 1) => {
    const element = scroller.current;
    if (element) element.scrollBy({ left: direction * Math.max(280, element.clientWidth * 0.72), behavior: "smooth" });
  };
  return (
    <section className="wallet-panel" aria-label={t(`wallet.report.${type}`)}>
      <header className="wallet-panel__header">
        <h2>{t(`wallet.report.${type}`)}</h2>
        <strong className="wallet-balance">{format.money(table.total)}</strong>
      </header>
      <div className="wallet-report__cards">
        {table.rows.map((row) => {
          const key = row.category?.id ?? "none";
          const largest = Math.max(...row.months);
          const open = expanded === key;
          return (
            <button key={key} type="button" className={open ? "wallet-report-card is-open" : "wallet-report-card"} aria-expanded={open} onClick={() => setExpanded(open ? null : key)}>
              <span className="wallet-report-card__name">
                <span className="wallet-dot" style={{ background: color(row) }} />
                {label(row)}
              </span>
              <span className="wallet-balance">{format.money(row.total)}</span>
              <span className="wallet-report-card__bars" aria-hidden="true">
                {row.months.map((value, index) => (
                  <span
                    key={index}
                    className={value > 0 ? "wallet-report-card__bar" : "wallet-report-card__bar is-empty"}
                    style={{ height: `${largest > 0 ? Math.max(6, (value / largest) * 100) : 6}%`, background: color(row) }}
                  />
                ))}
              </span>
              {open && (
                <span className="wallet-report-card__months">
                  {row.months.map((value, index) => (
                    <span key={index}>
                      {months[index]} <span className="wallet-balance">{format.money(value)}</span>
                    </span>
                  ))}
                </span>
              )}
            </button>
          );
        })}
      </div>
      <div className="wallet-report__scroll">
        <button type="button" className="wallet-rail__arrow" aria-label={t("wallet.report.scrollLeft")} onClick={() => scroll(-1)}>
          ‹
        </button>
        <div className="wallet-report__table" ref={scroller}>
          <table>
            <thead>
              <tr>
                <th scope="col">{t("wallet.movement.category")}</th>
                {months.map((month) => (
                  <th key={month} scope="col">
                    {month}
                  </th>
                ))}
                <th scope="col">{t("wallet.report.total")}</th>
              </tr>
            </thead>
            <tbody>
              {table.rows.map((row) => (
                <tr key={row.category?.id ?? "none"}>
                  <th scope="row">
                    <span className="wallet-dot" style={{ background: color(row) }} />
                    {label(row)}
                  </th>
                  {row.months.map((value, index) => (
                    <td
                      key={index}
                      className={value > 0 ? "wallet-balance wallet-report__cell--shaded" : "wallet-balance"}
                      style={value > 0 ? { ["--shade" as string]: Math.min(1, value / (table.largestMonth || 1)) } : undefined}
                    >
                      {value > 0 ? format.money(value) : "—"}
                    </td>
                  ))}
                  <td className="wallet-balance">{format.money(row.total)}</td>
                </tr>
              ))}
            </tbody>
            <tfoot>
              <tr>
                <th scope="row">{t("wallet.report.total")}</th>
                {table.monthTotals.map((value, index) => (
                  <td key={index} className="wallet-balance">
                    {format.money(value)}
                  </td>
                ))}
                <td className="wallet-balance">{format.money(table.total)}</td>
              </tr>
            </tfoot>
          </table>
        </div>
        <button type="button" className="wallet-rail__arrow" aria-label={t("wallet.report.scrollRight")} onClick={() => scroll(1)}>
          ›
        </button>
      </div>
    </section>
  );
}
