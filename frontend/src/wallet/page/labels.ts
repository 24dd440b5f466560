// How wallet records are named and amounts are written in the interface language.
import { keySegment, type Translate } from "../../shell/i18n/translator";
import { DEFAULT_CASH_ACCOUNT_ID, DEFAULT_EXPENSE_CATEGORIES, DEFAULT_INCOME_CATEGORIES } from "../constants";
import type { AccountType, ForecastFrequency, InvestmentType, WalletAccount, WalletCategory } from "../types";

const SEEDED_CATEGORY_KEYS: ReadonlyMap<string, { name: string; key: string }> = new Map(
  [
    ...DEFAULT_EXPENSE_CATEGORIES.map((category, index) => [category, ["groceries", "home", "transport", "leisure", "bills", "health"][index]] as const),
    ...DEFAULT_INCOME_CATEGORIES.map((category, index) => [category, ["salary", "extra", "refunds"][index]] as const),
  ].map(([category, key]) => [category.id, { name: category.name, key: `desktop.category.${key}` }]),
);

/** A seeded category still named as seeded shows its name in the interface language. */
export function walletCategoryLabel(category: Pick<WalletCategory, "id" | "name">, t: Translate): string {
  const seeded = SEEDED_CATEGORY_KEYS.get(category.id);
  return seeded && seeded.name === category.name ? t(seeded.key) : category.name;
}

export function accountDisplayName(account: Pick<WalletAccount, "id" | "name">, t: Translate): string {
  return account.id === DEFAULT_CASH_ACCOUNT_ID && account.name === "Contanti" ? t("wallet.cashDefaultName") : account.name;
}

export const ACCOUNT_TYPE_KEYS: Readonly<Record<AccountType | "credit_card", string>> = {
  cash: "wallet.accountType.cash",
  bank: "wallet.accountType.bank",
  card: "wallet.accountType.card",
  savings: "wallet.accountType.savings",
  investment: "wallet.accountType.investment",
  other: "wallet.accountType.other",
  credit_card: "wallet.accountType.creditCard",
};

export const FREQUENCY_KEYS: Readonly<Record<ForecastFrequency, string>> = {
  once: "wallet.forecast.frequency.once",
  monthly: "wallet.forecast.frequency.monthly",
  bimonthly: "wallet.forecast.frequency.bimonthly",
  quarterly: "wallet.forecast.frequency.quarterly",
  semiannual: "wallet.forecast.frequency.semiannual",
  yearly: "wallet.forecast.frequency.yearly",
};

export const investmentTypeLabel = (type: InvestmentType, t: Translate) => t(`wallet.investment.type.${keySegment(type)}`);

/** The icon that goes with an account type. */
export function accountIconFor(type: AccountType | "credit_card"): string {
  switch (type) {
    case "cash":
      return "cash";
    case "bank":
      return "bank";
    case "card":
    case "credit_card":
      return "card";
    case "savings":
      return "piggy";
    case "investment":
      return "chart";
    default:
      return "wallet";
  }
}

const ICON_GLYPHS: Readonly<Record<string, string>> = {
  cash: "💶",
  bank: "🏦",
  card: "💳",
  piggy: "🐷",
  chart: "📈",
  wallet: "👛",
  taxes: "🧾",
};

export const accountGlyph = (icon: string) => ICON_GLYPHS[icon] ?? ICON_GLYPHS.wallet;

export interface MoneyFormat {
  money: (value: number) => string;
  /** Short amounts for chart axes: whole euro, millions abbreviated. */
  axis: (value: number) => string;
  signed: (value: number) => string;
  percent: (value: number, digits?: number) => string;
  date: (date: string, options?: Intl.DateTimeFormatOptions) => string;
  monthName: (year: number, month: number) => string;
}

const LONG_DATE: Intl.DateTimeFormatOptions = { day: "numeric", month: "long", year: "numeric" };
const MONTH_NAME: Intl.DateTimeFormatOptions = { month: "long" };

/** Formats amounts, dates and month names in the locale (its formatters made once each). */
export function createMoneyFormat(locale: string): MoneyFormat {
  const currency = new Intl.NumberFormat(locale, { style: "currency", currency: "EUR" });
  const plain = (value: number) => currency.format(Object.is(value, -0) ? 0 : value);
  const dateFormats = new Map<string, Intl.DateTimeFormat>();
  const dateFormat = (options: Intl.DateTimeFormatOptions) => {
    const key = JSON.stringify(options);
    let format = dateFormats.get(key);
    if (!format) dateFormats.set(key, (format = new Intl.DateTimeFormat(locale, options)));
    return format;
  };
  const whole = new Intl.NumberFormat(locale, { style: "currency", currency: "EUR", maximumFractionDigits: 0 });
  const compact = new Intl.NumberFormat(locale, { style: "currency", currency: "EUR", notation: "compact", maximumFractionDigits: 1 });
  return {
    money: (value) => plain(Math.abs(value) < 0.005 ? 0 : value),
    axis: (value) => (Math.abs(value) >= 1_000_000 ? compact.format(value) : Math.abs(value) < 10 && value !== 0 ? plain(value) : whole.format(value)),
    signed: (value) => (value > 0.004 ? `+${plain(value)}` : value < -0.004 ? plain(value) : plain(0)),
    percent: (value, digits = 1) => `${value > 0 ? "+" : ""}${value.toLocaleString(locale, { minimumFractionDigits: digits, maximumFractionDigits: digits })}%`,
    date: (date, options = LONG_DATE) => {
      const [year, month, day] = date.split("-").map(Number);
      if (!year || !month || !day) return date;
      return dateFormat(options).format(new Date(year, month - 1, day));
    },
    monthName: (year, month) => {
      const name = dateFormat(MONTH_NAME).format(new Date(year, month - 1, 1));
      return name.charAt(0).toLocaleUpperCase(locale) + name.slice(1);
    },
  };
}
