// The reading list on a real database through the real host.
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { bookWithNotes, startNotesDraft } from "../../src/collections/reading/notesDraft";
import { NEW_READING_ITEM } from "../../src/collections/reading/types";
import { openCollectionsPage, type CollectionsPage } from "../collections-page-load";
import { startHarness, type Harness } from "../harness";
import { removeLocalStorage } from "../memory-storage";
import { deletionRecords } from "../wallet-page-load";

vi.setConfig({ testTimeout: 60_000, hookTimeout: 60_000 });

let host: Harness;
let page: CollectionsPage;

beforeAll(async () => {
  host = await startHarness();
  page = await openCollectionsPage("Libri");
});
afterAll(async () => {
  removeLocalStorage();
  await host.stop();
});

const byId = async (id: string) => (await page.reading.loadReadingItems()).find((item) => item.id === id);

describe("books", () => {
  it("inserts, then updates in place: created_at stays, updated_at moves, texts are trimmed and a blank year is NULL", async () => {
    const id = await page.reading.saveReadingItem({ ...NEW_READING_ITEM, title: "  Il nome della rosa ", summary: " breve ", readingYear: null });
    const [first] = await page.db.select<{ created_at: string; updated_at: string; reading_year: number | null; title: string; summary: string }>(
      "SELECT created_at, updated_at, reading_year, title, summary FROM reading_items WHERE id = $1",
      [id],
    );
    expect(first).toMatchObject({ reading_year: null, title: "Il nome della rosa", summary: "breve" });
    await new Promise((resolve) => setTimeout(resolve, 5));
    const again = await page.reading.saveReadingItem({ ...(await byId(id))!, status: "letto", readingYear: 2024, rating: "buono" });
    expect(again).toBe(id);
    const [second] = await page.db.select<{ created_at: string; updated_at: string }>("SELECT created_at, updated_at FROM reading_items WHERE id = $1", [id]);
    expect(second.created_at).toBe(first.created_at);
    expect(second.updated_at > first.updated_at).toBe(true);
    expect(await byId(id)).toMatchObject({ status: "letto", readingYear: 2024, rating: "buono", category: "crescita-personale" });
  });

  it("reads unreadable or ill-shaped notes defensively", async () => {
    const insert = (id: string, notes: string | null) =>
      page.db.execute(
        "INSERT INTO reading_items (id, status, title, category, notes, created_at, updated_at) VALUES ($1, 'letto', $1, 'altro', COALESCE($2, '[]'), 'x', 'x')",
        [id, notes],
      );
    await insert("broken-json", "{not json");
    await insert("mixed", JSON.stringify([{ id: "n1", title: "", content: "ok", color: "#f9e566" }, { id: "n2", title: 3, content: "x", color: "#fff" }, "text", null]));
    expect((await byId("broken-json"))?.notes).toEqual([]);
    expect((await byId("mixed"))?.notes).toEqual([{ id: "n1", title: "", content: "ok", color: "#f9e566" }]);
  });

  it("records the deletion before deleting", async () => {
    const id = await page.reading.saveReadingItem({ ...NEW_READING_ITEM, title: "Da eliminare" });
    await page.reading.deleteReadingItem(id);
    expect(await byId(id)).toBeUndefined();
    expect(await deletionRecords(page.db, "reading_items")).toContain(id);
  });

  it("keeps the older summary when the notes made from it are saved", async () => {
    const id = await page.reading.saveReadingItem({ ...NEW_READING_ITEM, title: "Vecchio libro", summary: "Un riassunto di prima" });
    const opened = startNotesDraft((await byId(id))!, "Riassunto");
    expect(opened.fromSummary).toBe(true);
    expect(opened.notes).toMatchObject([{ title: "Riassunto", content: "Un riassunto di prima", color: "#f9e566" }]);
    const note = { ...opened.notes[0], content: "Un riassunto di prima, rivisto" };
    await page.reading.saveReadingItem(bookWithNotes((await byId(id))!, [note]));
    expect(await byId(id)).toMatchObject({ summary: "Un riassunto di prima", notes: [note] });
    expect(startNotesDraft((await byId(id))!, "Riassunto")).toEqual({ notes: [note], fromSummary: false });
  });
});
