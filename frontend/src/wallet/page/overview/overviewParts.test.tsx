// @vitest-environment jsdom
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { LanguageProvider } from "../../../shell/i18n/LanguageProvider";
import { render, typeInto, type Rendered } from "../../../testing/render";
import { CategoryRow } from "../../settings/CategoryRow";
import { accountTaxRecordId, buildTaxReserve } from "../../tax";
import { taxRecord, testAccount, testCard } from "../../testing";
import type { WalletCategory } from "../../types";
import { createMoneyFormat } from "../labels";
import { AccountDetail } from "./AccountDetail";
import { AccountRail } from "./AccountRail";

const format = createMoneyFormat("it-IT");
const bank = testAccount("bank", { name: "Conto" });
const card = testAccount("card", { name: "Visa", type: "card", icon: "card" });
const italian = (node: ReactNode) => <LanguageProvider language="it">{node}</LanguageProvider>;

describe("wallet overview pieces", () => {
  let view: Rendered | undefined;
  afterEach(async () => {
    await view?.unmount();
    view = undefined;
  });

  it("a credit card's chip names its type, its amount being what is due", async () => {
    view = await render(
      italian(
        <AccountRail
          accounts={[bank, card]}
          balances={new Map([["card", -120]])}
          cards={[testCard()]}
          reserve={buildTaxReserve([bank, card], [], [])}
          selectedId={null}
          onSelect={() => {}}
          onOpenTaxes={() => {}}
          format={format}
        />,
      ),
    );
    const chip = [...view.container.querySelectorAll(".wallet-chip")].find((el) => el.textContent?.includes("Visa"));
    expect(chip?.querySelector(".wallet-chip__type")?.textContent).toBe("Carta di credito");
    expect(chip?.querySelector(".wallet-chip__balance")?.getAttribute("title")).toBe("Da pagare");
  });

  it("an account of the active reserve shows what is reserved and available, also at 0", async () => {
    const reserve = buildTaxReserve([bank], [], [taxRecord(accountTaxRecordId("bank"), { enabled: true, openingReserve: 0 })]);
    view = await render(
      italian(
        <AccountDetail
          account={bank}
          balance={500}
          countedBalances={[500]}
          reserve={reserve}
          card={undefined}
          movements={[]}
          allTransactions={[]}
          today="2026-03-10"
          context={{ accounts: new Map(), categories: new Map(), portions: new Map(), enabledAccounts: new Set(["bank"]) }}
          format={format}
          onEdit={() => {}}
          onOpenMovement={() => {}}
        />,
      ),
    );
    const facts = [...view.container.querySelectorAll(".wallet-facts dt")].map((dt) => [dt.textContent, dt.nextElementSibling?.textContent?.replace(/\s/g, " ")]);
    expect(facts).toContainEqual(["Accantonato per tasse", "0,00 €"]);
    expect(facts).toContainEqual(["Disponibile", "500,00 €"]);
  });

  it('"Altro" takes a new colour but keeps its name and type', async () => {
    const other: WalletCategory = { id: "c", name: "Altro", type: "expense", color: "#8ad8a8", custom: false, position: 9, createdAt: "", updatedAt: "" };
    const onSave = vi.fn();
    view = await render(italian(<ul><CategoryRow category={other} onSave={onSave} onDelete={() => {}} /></ul>));
    const [colour, name] = [...view.container.querySelectorAll("input")];
    expect(colour.disabled).toBe(false);
    expect(name.disabled).toBe(true);
    expect(view.container.querySelector("select")?.disabled).toBe(true);
    await typeInto(colour, "#112233");
    expect(onSave).toHaveBeenCalledWith({ color: "#112233" });
  });
});
