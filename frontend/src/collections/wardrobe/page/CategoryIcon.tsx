// A line drawing per category, shown where an item has no picture.
const PATHS: Readonly<Record<string, string>> = {
  "T-shirt e Polo": "M8 3 4 6l2 4 2-1v12h8V9l2 1 2-4-4-3c-.5 1.5-2 2.5-4 2.5S8.5 4.5 8 3Z",
  Camicie: "M8 3 4 6l2 4 2-1v12h8V9l2 1 2-4-4-3-4 5-4-5Zm4 5v13",
  Felpe: "M8 3C6 4 4 6 3 9l2 9h3v3h8v-3h3l2-9c-1-3-3-5-5-6-1 2-2.5 3-4 3S9 5 8 3Zm1 11h6",
  Maglioni: "M8 3 3 7l2 10h3v4h8v-4h3l2-10-5-4c-1 1.5-2.5 2-4 2S9 4.5 8 3Zm0 15h8",
  Giacche: "M8 3 3 7v14h7V9L8 3Zm8 0 5 4v14h-7V9l2-6Zm-4 6v12",
  Pantaloni: "M6 3h12l1 18h-5l-2-11-2 11H5L6 3Zm0 3h12",
  Jeans: "M6 3h12l1 18h-5l-2-11-2 11H5L6 3Zm0 3h12M9 6v2m6-2v2",
  Shorts: "M5 5h14l1 10h-6l-2-5-2 5H4L5 5Zm0 3h14",
  Scarpe: "M3 15c0-3 1-6 2-8h3c0 2 2 3 4 3l7 3c1.5.5 2 1.5 2 2.5V17H3v-2Zm0 2v2h18v-2",
  Cappelli: "M4 16c0-5 3.5-9 8-9s8 4 8 9H4Zm-2 0h20v2H2v-2Z",
  Berretti: "M5 17c0-6 3-10 7-10s7 4 7 10H5Zm-1 0h16v3H4v-3Zm8-10V5",
  Gioielli: "M12 21a6 6 0 1 0 0-12 6 6 0 0 0 0 12Zm-3-12 3-5 3 5",
  Intimo: "M4 7h16l-1 4c-3 0-5 2-6 6h-2c-1-4-3-6-6-6L4 7Z",
  Occhiali: "M3 13a3.5 3.5 0 1 0 7 0 3.5 3.5 0 0 0-7 0Zm11 0a3.5 3.5 0 1 0 7 0 3.5 3.5 0 0 0-7 0Zm-4 0c1-1 3-1 4 0M3 12 5 7m16 5-2-5",
  Altro: "M4 8h16v12H4V8Zm4 0V5h8v3",
};

export function CategoryIcon({ category, size = 48 }: { category: string; size?: number }) {
  return (
    <svg className="wardrobe-icon" width={size} height={size} viewBox="0 0 24 24" fill="none" stroke="currentColor" strokeWidth={1.4} strokeLinejoin="round" strokeLinecap="round" aria-hidden="true">
      <path d={PATHS[category] ?? PATHS.Altro} />
    </svg>
  );
}
