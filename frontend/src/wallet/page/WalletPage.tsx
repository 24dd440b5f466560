import { useEffect, useMemo, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { OverflowMenu, type OverflowMenuItem } from "../../shell/OverflowMenu";
import { useShell } from "../../shell/ShellContext";
import { todayText } from "../../shell/dates";
import { monthText } from "../calendar";
import { INVESTMENTS_ACCOUNT_ID, isVirtualInvestmentAccountId } from "../constants";
import { forecastInvestmentValue, type TimelinePoint } from "../investments";
import { forecastOccurrences, forecastProjection, forecastRange, type ForecastOccurrence } from "../forecast";
import { walletStore } from "../store";
import { subscriptionsStore } from "../subscriptions/store";
import type { ForecastEntry, InvestmentSnapshot, WalletAccount, WalletInvestment, WalletTransaction } from "../types";
import { accountDisplayName, createMoneyFormat } from "./labels";
import { accountDeletionConsequences, cardRemovalConsequences } from "./deletionImpact";
import { AccountDialog, InvestmentsAccountDialog } from "./dialogs/AccountDialog";
import { CategoryDialog } from "./dialogs/CategoryDialog";
import { ConfirmDeleteDialog } from "./dialogs/ConfirmDeleteDialog";
import { ForecastEntryDialog } from "./dialogs/ForecastEntryDialog";
import { InvestmentDialog, ValuationDialog } from "./dialogs/InvestmentDialogs";
import { MovementDialog } from "./dialogs/MovementDialog";
import { TaxDialog } from "./dialogs/TaxDialog";
import { ForecastTab } from "./forecast/ForecastTab";
import { InvestmentsTab, type InvestmentListState } from "./investments/InvestmentsTab";
import {
  categoryLabelIn,
  walletAccountsById,
  walletBalanceTrend,
  walletCategoryTotals,
  walletMovementContext,
  walletMovements,
  walletOverviewModel,
  walletPeriodFigures,
} from "./overviewFigures";
import { AccountDetail } from "./overview/AccountDetail";
import { AccountRail } from "./overview/AccountRail";
import { CardStatementsPanel } from "./overview/CardStatementsPanel";
import { CategoryInsights } from "./overview/CategoryInsights";
import { MovementList } from "./overview/MovementList";
import { SummaryHero } from "./overview/SummaryHero";
import { ReportTab } from "./report/ReportTab";
import { useWalletActions } from "./walletActions";
import {
  loadBalancesHidden,
  loadIncludeSubscriptions,
  loadInvestmentsCounted,
  saveBalancesHidden,
  saveIncludeSubscriptions,
  saveInvestmentsCounted,
} from "./walletPreferences";
import {
  defaultMovementDate,
  DEFAULT_FILTERS,
  filterMovements,
  stepPeriod,
  type MovementFilters,
  type Period,
} from "./walletView";
import "../styles/wallet-common.css";
import "../styles/wallet.css";

const TABS = ["overview", "report", "investments", "forecast"] as const;
type Tab = (typeof TABS)[number];

type Dialog =
  | { kind: "movement"; movement: WalletTransaction | null }
  | { kind: "account"; account: WalletAccount | null }
  | { kind: "investmentsAccount" }
  | { kind: "category" }
  | { kind: "tax" }
  | { kind: "investment"; investment: WalletInvestment | null }
  | { kind: "valuation"; investmentId: string; snapshot: InvestmentSnapshot | null }
  | { kind: "forecastEntry"; entry: ForecastEntry | null };

interface Confirmation {
  title: string;
  lines: string[];
  run: () => Promise<unknown>;
  after?: () => void;
}

export default function WalletPage() {
  const { t, locale } = useI18n();
  const shell = useShell();
  const { data, loaded } = walletStore.use();
  const { subscriptions } = subscriptionsStore.use();
  const actions = useWalletActions();
  const format = useMemo(() => createMoneyFormat(locale), [locale]);
  const today = todayText();
  const [tab, setTab] = useState<Tab>("overview");
  const [period, setPeriod] = useState<Period>(() => ({ year: Number(today.slice(0, 4)), month: Number(today.slice(5, 7)) }));
  const [lastMonth, setLastMonth] = useState(period.month ?? 1);
  const [filters, setFilters] = useState<MovementFilters>(DEFAULT_FILTERS);
  const [insightType, setInsightType] = useState<"expense" | "income">("expense");
  const [listState, setListState] = useState<InvestmentListState>({ search: "", group: "all", sort: "updated" });
  const [investmentId, setInvestmentId] = useState<string | null>(null);
  const [detailAllYears, setDetailAllYears] = useState(true);
  const [forecastMonth, setForecastMonth] = useState<string | null>(null);
  const [selectedAccount, setSelectedAccount] = useState<string | null>(null);
  const [dialog, setDialog] = useState<Dialog | null>(null);
  const [confirmation, setConfirmation] = useState<Confirmation | null>(null);
  const [hidden, setHidden] = useState(loadBalancesHidden);
  const [investmentsCounted, setInvestmentsCounted] = useState(loadInvestmentsCounted);
  const [includeSubscriptions, setIncludeSubscriptions] = useState(loadIncludeSubscriptions);
  const openWalletSettings = () => shell.openSettings("wallet");

  useEffect(() => {
    const root = document.documentElement;
    if (hidden) root.setAttribute("data-wallet-balances-hidden", "true");
    else root.removeAttribute("data-wallet-balances-hidden");
    return () => root.removeAttribute("data-wallet-balances-hidden");
  }, [hidden]);

  const selectedMonth = period.month === null ? null : monthText(period.year, period.month);
  const model = walletOverviewModel(data, selectedMonth, investmentsCounted, t("wallet.investments.accountName"));
  const accountsById = walletAccountsById(model.accounts);
  const movementContext = walletMovementContext(data, model);
  const categoryLabelOf = useMemo(() => categoryLabelIn(movementContext, t), [movementContext, t]);

  const figures = walletPeriodFigures(data.transactions, period.year, tab === "report" ? null : period.month);
  const trend = walletBalanceTrend(data, model, period.year, today, investmentsCounted);
  const movements = walletMovements(data.transactions, period.year, period.month, filters, movementContext, t, locale);
  const insightTotals = walletCategoryTotals(data, period.year, period.month, insightType);
  const accountMovements = useMemo(
    () => (selectedAccount ? filterMovements(data.transactions, period, { ...DEFAULT_FILTERS, account: selectedAccount }, categoryLabelOf, locale) : []),
    [data.transactions, period, selectedAccount, categoryLabelOf, locale],
  );

  const forecast = useMemo(() => {
    if (tab !== "forecast") return null;
    const cards = data.creditCards;
    const occurrences = forecastOccurrences({
      entries: data.forecastEntries,
      subscriptions,
      includeSubscriptions,
      creditCards: cards,
      creditCardStatements: data.creditCardStatements,
      transactions: data.transactions,
      today,
    });
    const constantRows =
      data.investments.length > 0
        ? [
            {
              accountId: INVESTMENTS_ACCOUNT_ID,
              name: t("wallet.investments.accountName"),
              value: forecastInvestmentValue(model.summaries, forecastRange(today).currentMonth),
              countsInTotals: investmentsCounted,
            },
          ]
        : [];
    const projection = forecastProjection({
      taxRecords: data.taxRecords,
      accounts: model.realAccounts,
      transactions: data.transactions,
      occurrences,
      today,
      accountName: (account) => accountDisplayName(account, t),
      constantRows,
      creditCardAccountIds: new Set(cards.map((card) => card.accountId)),
    });
    return { occurrences, projection };
  }, [tab, data, subscriptions, includeSubscriptions, today, model, investmentsCounted, t]);

  const realAccounts = model.realAccounts;
  const chosen = selectedAccount ? accountsById.get(selectedAccount) : undefined;
  const inDetail = tab === "investments" && investmentId !== null;

  const step = (direction: -1 | 1) => {
    const next = stepPeriod(period, direction, tab === "report" || inDetail);
    setPeriod(next);
    if (next.month !== null) setLastMonth(next.month);
  };
  const toggleAll = () => {
    if (inDetail) setDetailAllYears((value) => !value);
    else setPeriod(period.month === null ? { ...period, month: lastMonth } : { ...period, month: null });
  };

  const requestAccountDeletion = (account: WalletAccount) => {
    const lines = accountDeletionConsequences(data, account.id, t);
    const run = () => actions.deleteAccount(account.id);
    const after = () => {
      setDialog(null);
      setSelectedAccount(null);
    };
    if (lines.length === 0) void run().then(after, () => undefined);
    else setConfirmation({ title: t("wallet.delete.accountTitle", { name: accountDisplayName(account, t) }), lines, run, after });
  };

  const confirmOccurrence = (occurrence: ForecastOccurrence) => {
    if (occurrence.sourceType === "credit-card-statement") void actions.payStatement(occurrence.sourceId).catch(() => undefined);
    else if (occurrence.sourceType === "entry" && !isVirtualInvestmentAccountId(occurrence.accountId)) {
      const entry = data.forecastEntries.find((candidate) => candidate.id === occurrence.sourceId);
      if (entry) void actions.confirmOccurrence(entry, occurrence.date).catch(() => undefined);
    }
  };

  const menuItems: OverflowMenuItem[] = [
    ...(tab === "forecast"
      ? [{ id: "forecast", label: t("wallet.menu.newForecast"), onSelect: () => setDialog({ kind: "forecastEntry", entry: null }) }]
      : tab === "investments"
        ? [{ id: "investment", label: t("wallet.menu.newInvestment"), onSelect: () => setDialog({ kind: "investment", investment: null }) }]
        : [
            { id: "account", label: t("wallet.menu.newAccount"), onSelect: () => setDialog({ kind: "account", account: null }) },
            { id: "category", label: t("wallet.menu.newCategory"), onSelect: () => setDialog({ kind: "category" }) },
          ]),
    { id: "tax", label: t("wallet.menu.taxes"), onSelect: () => setDialog({ kind: "tax" }), separated: true },
    { id: "mood", label: t("wallet.menu.mood"), onSelect: openWalletSettings },
  ];

  const hero = (
    <SummaryHero
      total={model.totalBalance}
      liquid={model.liquidBalance}
      figures={figures}
      trend={trend}
      reserveLeftOut={model.reserve.excludesFromTotal}
      hidden={hidden}
      onToggleHidden={() => {
        saveBalancesHidden(!hidden);
        setHidden(!hidden);
      }}
      format={format}
    />
  );

  const periodLabel =
    tab === "report" ? t("wallet.period.reportYear", { year: period.year }) : inDetail || period.month === null ? String(period.year) : `${format.monthName(period.year, period.month)} ${period.year}`;

  return (
    <div className="wallet-page" data-tab={tab} aria-busy={!loaded}>
      <header className="wallet-topbar">
        <nav className="wallet-tabs" role="tablist" aria-label={t("nav.wallet")}>
          {TABS.map((id) => (
            <button key={id} type="button" role="tab" aria-selected={tab === id} className={tab === id ? "wallet-tab is-active" : "wallet-tab"} onClick={() => setTab(id)}>
              {t(`wallet.tab.${id}`)}
            </button>
          ))}
        </nav>
        {tab !== "forecast" && (
          <div className="wallet-period">
            <button type="button" className="wallet-period__arrow" aria-label={t("wallet.period.previous")} onClick={() => step(-1)}>
              ‹
            </button>
            <span className="wallet-period__label" aria-live="polite">
              {periodLabel}
            </span>
            <button type="button" className="wallet-period__arrow" aria-label={t("wallet.period.next")} onClick={() => step(1)}>
              ›
            </button>
            {tab !== "report" && (
              <button type="button" className="wallet-period__all" aria-pressed={inDetail ? detailAllYears : period.month === null} onClick={toggleAll}>
                {t("wallet.period.showAll")}
              </button>
            )}
          </div>
        )}
        <OverflowMenu label={t("wallet.menu.label")} items={menuItems} />
      </header>

      {tab === "overview" && (
        <div className="wallet-overview">
          {hero}
          <AccountRail
            accounts={model.accounts}
            balances={model.balances}
            cards={data.creditCards}
            reserve={model.reserve}
            selectedId={selectedAccount}
            onSelect={(id) => setSelectedAccount(selectedAccount === id ? null : id)}
            onOpenTaxes={() => setDialog({ kind: "tax" })}
            format={format}
          />
          {chosen && (
            <AccountDetail
              account={chosen}
              balance={model.balances.get(chosen.id) ?? 0}
              countedBalances={model.accounts.filter((account) => account.includeInTotals).map((account) => model.balances.get(account.id) ?? 0)}
              reserve={model.reserve}
              card={data.creditCards.find((card) => card.accountId === chosen.id)}
              movements={accountMovements}
              allTransactions={data.transactions}
              today={today}
              context={movementContext}
              format={format}
              onEdit={() => setDialog(chosen.id === INVESTMENTS_ACCOUNT_ID ? { kind: "investmentsAccount" } : { kind: "account", account: chosen })}
              onOpenMovement={(movement) => setDialog({ kind: "movement", movement })}
            />
          )}
          <div className="wallet-overview__columns">
            <MovementList
              movements={movements}
              filters={filters}
              onFilters={setFilters}
              accounts={realAccounts}
              categories={data.categories}
              context={movementContext}
              today={today}
              format={format}
              onAdd={() => setDialog({ kind: "movement", movement: null })}
              onOpen={(movement) => setDialog({ kind: "movement", movement })}
            />
            <div className="wallet-overview__side">
              <CardStatementsPanel statements={data.creditCardStatements} accounts={accountsById} today={today} format={format} onPay={(statement) => void actions.payStatement(statement.id).catch(() => undefined)} />
              <CategoryInsights
                type={insightType}
                onType={setInsightType}
                totals={insightTotals}
                format={format}
                onOpenCategories={openWalletSettings}
              />
            </div>
          </div>
        </div>
      )}

      {tab === "report" && (
        <div className="wallet-overview">
          {hero}
          <ReportTab year={period.year} transactions={data.transactions} categories={data.categories} format={format} />
        </div>
      )}

      {tab === "investments" && (
        <InvestmentsTab
          summaries={model.summaries}
          selectedMonth={selectedMonth}
          listState={listState}
          onListState={setListState}
          selectedId={investmentId}
          onSelect={setInvestmentId}
          detailYear={detailAllYears ? null : period.year}
          format={format}
          onNew={() => setDialog({ kind: "investment", investment: null })}
          onEdit={(summary) => setDialog({ kind: "investment", investment: summary.investment })}
          onValuation={(id, point: TimelinePoint | null) => setDialog({ kind: "valuation", investmentId: id, snapshot: point })}
        />
      )}

      {tab === "forecast" && forecast && (
        <ForecastTab
          projection={forecast.projection}
          occurrences={forecast.occurrences}
          monthFilter={forecastMonth}
          onMonthFilter={setForecastMonth}
          includeSubscriptions={includeSubscriptions}
          onIncludeSubscriptions={(include) => {
            saveIncludeSubscriptions(include);
            setIncludeSubscriptions(include);
          }}
          hasInvestments={data.investments.length > 0}
          taxActive={model.reserve.isActive}
          format={format}
          onNewEntry={() => setDialog({ kind: "forecastEntry", entry: null })}
          onOpenOccurrence={(occurrence) => {
            const entry = occurrence.sourceType === "entry" ? data.forecastEntries.find((candidate) => candidate.id === occurrence.sourceId) : undefined;
            if (entry) setDialog({ kind: "forecastEntry", entry });
          }}
          onConfirm={confirmOccurrence}
        />
      )}

      {dialog?.kind === "movement" && (
        <MovementDialog
          data={data}
          movement={dialog.movement && (data.transactions.find((entry) => entry.id === dialog.movement?.id) ?? dialog.movement)}
          defaultDate={defaultMovementDate(period, today)}
          format={format}
          onSave={actions.saveMovement}
          onDelete={actions.deleteMovement}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "account" && (
        <AccountDialog
          data={data}
          account={dialog.account && (data.accounts.find((entry) => entry.id === dialog.account?.id) ?? dialog.account)}
          format={format}
          removalConsequences={dialog.account ? cardRemovalConsequences(data, dialog.account.id, t) : []}
          onSave={actions.saveAccount}
          onDelete={requestAccountDeletion}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "investmentsAccount" && (
        <InvestmentsAccountDialog
          value={model.investmentsValue}
          counted={investmentsCounted}
          format={format}
          onSave={(counted) => {
            saveInvestmentsCounted(counted);
            setInvestmentsCounted(counted);
          }}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "category" && <CategoryDialog onSave={actions.saveCategory} onClose={() => setDialog(null)} />}
      {dialog?.kind === "tax" && <TaxDialog data={data} format={format} onSave={actions.saveTaxSettings} onClose={() => setDialog(null)} />}
      {dialog?.kind === "investment" && (
        <InvestmentDialog
          data={data}
          investment={dialog.investment && (data.investments.find((entry) => entry.id === dialog.investment?.id) ?? dialog.investment)}
          currentMonth={today.slice(0, 7)}
          onSave={async (input, first) => {
            if (!first) {
              await actions.saveInvestment(input);
              return;
            }
            const id = await actions.createInvestment(input, first);
            if (id) setInvestmentId(id);
          }}
          onDelete={async (id) => {
            await actions.deleteInvestment(id);
            setInvestmentId(null);
          }}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "valuation" && (
        <ValuationDialog
          data={data}
          investmentId={dialog.investmentId}
          snapshot={dialog.snapshot && (data.investmentSnapshots.find((entry) => entry.id === dialog.snapshot?.id) ?? dialog.snapshot)}
          currentMonth={selectedMonth ?? today.slice(0, 7)}
          onSave={actions.saveValuation}
          onDelete={actions.deleteValuation}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "forecastEntry" && (
        <ForecastEntryDialog data={data} entry={dialog.entry && (data.forecastEntries.find((entry) => entry.id === dialog.entry?.id) ?? dialog.entry)} today={today} onSave={actions.saveForecastEntry} onDelete={actions.deleteForecastEntry} onClose={() => setDialog(null)} />
      )}
      {confirmation && (
        <ConfirmDeleteDialog
          title={confirmation.title}
          consequences={confirmation.lines}
          onConfirm={async () => {
            await confirmation.run();
            confirmation.after?.();
          }}
          onClose={() => setConfirmation(null)}
        />
      )}
    </div>
  );
}
