import { describe, expect, it } from "vitest";
import { BACKUP_FORMAT, BACKUP_VERSION } from "../data/backupSections";
import { validateBackup } from "./validate";

const file = (tables: Record<string, unknown>) => ({ format: BACKUP_FORMAT, version: BACKUP_VERSION, tables });
const problem = (tables: Record<string, unknown>, sections?: unknown[]): string | null => {
  try {
    validateBackup({ ...file(tables), sections });
    return null;
  } catch (error) {
    return (error as Error).message;
  }
};

describe("backup fields", () => {
  const picture = "data:image/png;base64,iVBORw0KGgo=";

  it.each([
    ["an embedded picture", "trackerImages", picture, null],
    ["an embedded picture without a separator", "trackerImages", "data:image/png", /non è un'immagine incorporata/],
    ["a script that names a picture later on", "trackerImages", `javascript:alert(1)//${picture}`, /non è un'immagine incorporata/],
    ["no tracker picture", "trackerImages", "", /non è un'immagine incorporata/],
    ["no wardrobe picture", "wardrobeItems", "", null],
    ["a wardrobe picture at a web address", "wardrobeItems", "https://example.com/a.png", null],
  ])("%s", (_case, table, value, expected) => {
    const message = problem({ [table]: [{ id: "r1", image_data_url: value }] });
    if (expected === null) expect(message).toBeNull();
    else expect(message).toMatch(expected);
  });

  it("accepts texts up to their limit and a picture larger than any other text", () => {
    expect(problem({ projects: [{ id: "p", name: "n".repeat(64 * 1024) }] })).toBeNull();
    expect(problem({ projects: [{ id: "p", name: "n".repeat(64 * 1024 + 1) }] })).toMatch(/il campo "name" è troppo lungo \(più di 65536 caratteri\)/);
    const nineMegabytes = `data:image/png;base64,${"A".repeat(9 * 1024 * 1024)}`;
    expect(problem({ trackerImages: [{ id: "i", image_data_url: nineMegabytes }] })).toBeNull();
  });

  it("reads a field kept for its truth value in any plain form, never as an object", () => {
    for (const value of [true, 0, "1", null]) expect(problem({ walletInvestmentSnapshots: [{ id: "s", is_estimated: value }] })).toBeNull();
    expect(problem({ walletInvestmentSnapshots: [{ id: "s", is_estimated: { yes: true } }] })).toMatch(/il campo "is_estimated" non è un valore semplice/);
  });

  it("names a long unknown table or section by its first forty characters, a section that is not a text by its JSON", () => {
    const long = "t".repeat(50);
    expect(problem({ [long]: [] })).toBe(`File backup non valido: la tabella "${"t".repeat(40)}…" non è prevista.`);
    const forty = "u".repeat(40);
    expect(problem({ [forty]: [] })).toBe(`File backup non valido: la tabella "${forty}" non è prevista.`);
    expect(problem({}, ["board", { id: "s".repeat(5000) }])).toBe(`File backup non valido: la sezione "{\\"id\\":\\"${"s".repeat(33)}…" non è prevista.`);
    expect(problem({}, [7])).toBe('File backup non valido: la sezione "7" non è prevista.');
  });
});
