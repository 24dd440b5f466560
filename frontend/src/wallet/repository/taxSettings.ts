import { nowIso } from "../../data";
import { TAX_SETTINGS_ID } from "../constants";
import { roundMoney } from "../money";
import type { TaxPayload } from "../tax";
import { runWalletBatch, walletDatabase } from "./database";

export interface TaxSettingInput {
  id: string;
  value: TaxPayload;
}

/** Stores the settings, account and category records together; other record kinds are refused. */
export async function saveWalletTaxSettings(records: readonly TaxSettingInput[]): Promise<void> {
  if (records.length === 0) return;
  for (const record of records) {
    if (record.id !== TAX_SETTINGS_ID && !record.id.startsWith("account:") && !record.id.startsWith("category:")) {
      throw new Error("Invalid tax configuration");
    }
    const opening = record.value.openingReserve;
    if (opening !== undefined && (typeof opening !== "number" || !Number.isFinite(opening) || opening < 0)) {
      throw new Error("Invalid opening reserve");
    }
  }
  const database = await walletDatabase();
  const now = nowIso();
  await runWalletBatch(
    database,
    records.map((record) => {
      const payload = record.value.openingReserve === undefined ? record.value : { ...record.value, openingReserve: roundMoney(record.value.openingReserve) };
      return {
        query: `INSERT INTO wallet_tax_records (id, payload, updated_at) VALUES ($1, $2, $3)
          ON CONFLICT(id) DO UPDATE SET payload = excluded.payload, updated_at = excluded.updated_at`,
        values: [record.id, JSON.stringify(payload), now],
      };
    }),
  );
}
