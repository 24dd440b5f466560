// Statements that fill a database with a wallet of ten years: 5 accounts and 4 credit cards,
// about 25,000 movements, 30 subscriptions booked to the wallet, 3 investments with monthly
// valuations and a few forecast entries. `execute(query, values)` runs one statement.
/** Today's local date as year-month-day text. */
export function todayText(now = new Date()) {
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate()).padStart(2, "0")}`;
}

export async function fillWallet(execute, today = todayText()) {
  const START = `${Number(today.slice(0, 4)) - 10}${today.slice(4)}`.replace(/-02-29$/, "-02-28");
  const now = `${START}T08:00:00.000Z`;
  const accounts = [
    ["bench-bank", "Banca", "bank", 2500],
    ["bench-savings", "Risparmi", "savings", 10000],
    ["bench-cash", "Portafoglio", "cash", 150],
    ["bench-broker", "Conto titoli", "other", 0],
    ["bench-joint", "Conto comune", "bank", 800],
  ];
  for (const [id, name, type, balance] of accounts) {
    await execute("INSERT INTO wallet_accounts (id, name, icon, color, balance, type, is_liquid, include_in_totals, created_at, updated_at) VALUES ($1, $2, 'bank', '#3b82f6', $3, $4, 1, 1, $5, $5)", [id, name, balance, type, now]);
  }
  for (let card = 1; card <= 4; card++) {
    const id = `bench-card-${card}`;
    await execute("INSERT INTO wallet_accounts (id, name, icon, color, balance, type, is_liquid, include_in_totals, created_at, updated_at) VALUES ($1, $2, 'card', '#ef4444', 0, 'card', 0, 1, $3, $3)", [id, `Carta ${card}`, now]);
    await execute(
      "INSERT INTO wallet_credit_cards (account_id, credit_limit, billing_account_id, statement_closing_day, payment_due_day, payment_due_month_offset, monthly_budget, start_date, opening_balance, created_at, updated_at) VALUES ($1, 3000, 'bench-bank', $2, 10, 1, 800, $3, 0, $4, $4)",
      [id, [31, 15, 25, 5][card - 1], START, now],
    );
  }
  // Ten years of days; each day gets its expenses, the 27th the salary, the 1st the rent and a saving transfer.
  const days = `WITH RECURSIVE d(n, day) AS (SELECT 0, date('${START}') UNION ALL SELECT n + 1, date(day, '+1 day') FROM d WHERE day < date('${today}'))`;
  const expenseCategory = "'00000000-0000-4000-8000-00000000040' || (1 + (n + k) % 6)";
  await execute(
    `${days}, k(k) AS (VALUES (0), (1), (2), (3), (4), (5), (6), (7))
     INSERT INTO wallet_transactions (id, type, amount, account_id, target_account_id, category_id, date, description, tags, excluded_from_analytics, created_at, updated_at)
     SELECT 'bench-e-' || n || '-' || k, 'expense', round(3 + ((n * 37 + k * 11) % 900) / 10.0, 2),
       CASE k WHEN 0 THEN 'bench-bank' WHEN 1 THEN 'bench-cash' WHEN 2 THEN 'bench-joint' ELSE 'bench-card-' || (1 + (n + k) % 4) END,
       NULL, ${expenseCategory}, day, 'Spesa ' || k, '[]', 0, day || 'T12:00:00.000Z', day || 'T12:00:00.000Z'
     FROM d, k WHERE (n + k) % 6 <> 5`,
  );
  await execute(
    `${days} INSERT INTO wallet_transactions (id, type, amount, account_id, target_account_id, category_id, date, description, tags, excluded_from_analytics, created_at, updated_at)
     SELECT 'bench-i-' || n, 'income', 2450, 'bench-bank', NULL, '00000000-0000-4000-8000-000000000421', day, 'Stipendio', '[]', 0, day || 'T08:00:00.000Z', day || 'T08:00:00.000Z'
     FROM d WHERE strftime('%d', day) = '27'`,
  );
  await execute(
    `${days} INSERT INTO wallet_transactions (id, type, amount, account_id, target_account_id, category_id, date, description, tags, excluded_from_analytics, created_at, updated_at)
     SELECT 'bench-t-' || n, 'transfer', 300, 'bench-bank', 'bench-savings', NULL, day, 'Risparmio', '[]', 0, day || 'T09:00:00.000Z', day || 'T09:00:00.000Z'
     FROM d WHERE strftime('%d', day) = '01'`,
  );
  await execute(
    `${days} INSERT INTO wallet_transactions (id, type, amount, account_id, target_account_id, category_id, date, description, tags, excluded_from_analytics, created_at, updated_at)
     SELECT 'bench-v-' || n, 'investment', 200, 'bench-bank', NULL, NULL, day, 'PAC', '[]', 0, day || 'T09:30:00.000Z', day || 'T09:30:00.000Z'
     FROM d WHERE strftime('%d', day) = '05'`,
  );
  for (let index = 1; index <= 30; index++) {
    await execute(
      `INSERT INTO subscriptions (id, status, excluded_from_totals, name, total_price, my_share_price, frequency, platform, billing_source, renewal_date, end_date, category, sharing, shared_people, created_at, updated_at, wallet_account_id, wallet_auto_add, wallet_category_id, wallet_last_synced_date)
       VALUES ($1, 'attivo', 0, $2, $3, $3, $4, '', '', $5, NULL, 'personale', 'individuale', '[]', $6, $6, $7, 1, '00000000-0000-4000-8000-000000000404', $8)`,
      [
        `bench-sub-${index}`,
        `Servizio ${index}`,
        4.99 + index,
        index % 10 === 0 ? "annuale" : index % 13 === 0 ? "giornaliera" : "mensile",
        `${today.slice(0, 4)}-${String(1 + (index % 12)).padStart(2, "0")}-${String(1 + (index % 28)).padStart(2, "0")}`,
        now,
        index % 3 === 0 ? "bench-card-1" : "bench-bank",
        today,
      ],
    );
  }
  for (let investment = 1; investment <= 3; investment++) {
    const id = `bench-inv-${investment}`;
    await execute("INSERT INTO wallet_investments (id, name, type, platform, withdrawal_account_id, notes, target_amount, currency, created_on, created_at, updated_at) VALUES ($1, $2, 'stock_etf', '', 'bench-bank', '', NULL, 'EUR', $3, $4, $4)", [id, `ETF ${investment}`, START, now]);
    await execute(
      `WITH RECURSIVE m(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM m WHERE n < 119)
       INSERT INTO wallet_investment_snapshots (id, investment_id, reference_month, total_value, contributions, withdrawals, notes, source, is_estimated, created_at, updated_at)
       SELECT $1 || '-' || n, $1, strftime('%Y-%m', date('${START}', '+' || n || ' months')), 1000 + n * (90 + $2 * 7) + (n % 7) * 35, CASE WHEN n % 3 = 0 THEN 200 ELSE 0 END, 0, '', 'manual', 0, $3, $3
       FROM m WHERE n % 5 <> 4`,
      [id, investment, now],
    );
  }
  const entries = [
    ["Affitto", "expense", 900, "monthly", "2024-01-01"],
    ["Assicurazione", "expense", 480, "yearly", "2020-03-10"],
    ["Bonus", "income", 1500, "semiannual", "2023-06-30"],
    ["Tasse", "expense", 1200, "quarterly", "2022-02-16"],
  ];
  for (const [index, [description, type, amount, frequency, start]] of entries.entries()) {
    await execute(
      "INSERT INTO wallet_forecast_entries (id, type, amount, account_id, category_id, start_date, frequency, end_date, description, is_active, confirmed_dates, created_at, updated_at) VALUES ($1, $2, $3, 'bench-bank', NULL, $4, $5, NULL, $6, 1, '[]', $7, $7)",
      [`bench-entry-${index}`, type, amount, start, frequency, description, now],
    );
  }
}

/**
 * Records the payment of every stored statement due before the last month, as a person who
 * pays their cards would have (the app stores the statements on its first start).
 */
export async function payOldStatements(execute, today = todayText()) {
  const cutoff = `${today.slice(0, 7)}-01`;
  await execute(
    `INSERT INTO wallet_transactions (id, type, amount, account_id, target_account_id, category_id, date, description, tags, excluded_from_analytics, created_at, updated_at)
     SELECT 'ccpay:' || id, 'transfer', amount, billing_account_id, card_account_id, NULL, due_date, 'Addebito carta', '[]', 0, due_date || 'T07:00:00.000Z', due_date || 'T07:00:00.000Z'
     FROM wallet_credit_card_statements WHERE status = 'closed' AND due_date < $1 AND billing_account_id IS NOT NULL`,
    [cutoff],
  );
  await execute("UPDATE wallet_credit_card_statements SET status = 'paid', payment_transaction_id = 'ccpay:' || id WHERE status = 'closed' AND due_date < $1", [cutoff]);
}
