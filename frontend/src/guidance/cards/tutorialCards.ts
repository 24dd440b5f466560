// The quick-guide cards; their texts are Italian in both languages.
import type { TutorialCardId } from "../tutorialCardIds";

export type CardTone = "green" | "rose" | "amber" | "blue" | "violet";

export interface TutorialCardContent {
  title: string;
  tone: CardTone;
  paragraphs: readonly string[];
}

export const CARD_BADGE = "Guida rapida";
export const CARD_CLOSE_LABEL = "Chiudi tutorial";
export const CARD_DURATION_MS = 20_000;

export const TUTORIAL_CARDS: Readonly<Record<TutorialCardId, TutorialCardContent>> = {
  timeDurnix: {
    title: "Tutorial Time Durnix",
    tone: "green",
    paragraphs: ["Mentre lavori o svolgi delle task puoi avviare il timer e salvare il blocco. Questo serve per analizzare a cosa dedichi il tuo tempo."],
  },
  workout: {
    title: "Tutorial Workout",
    tone: "rose",
    paragraphs: ["Qua puoi creare le tue schede, avviare un allenamento e analizzare i tuoi progressi."],
  },
  nutrition: {
    title: "Tutorial Alimentazione",
    tone: "green",
    paragraphs: ["Qua puoi registrare i tuoi pasti e creare un piano alimentare usando anche le tue ricette della pagina “Ricette”."],
  },
  recipes: {
    title: "Tutorial Ricette",
    tone: "amber",
    paragraphs: [
      "Inserisci una nuova ricetta, oppure creala con l’AI inserendo solo il nome. Potrai seguire il procedimento con i timer per ogni passaggio.",
    ],
  },
  measurements: {
    title: "Tutorial Misurazioni",
    tone: "blue",
    paragraphs: [
      "Qua puoi registrare le tue misurazioni corporee e dalla dashboard analizzare i tuoi progressi, tutti i dati saranno visibili anche nella pagina “Tracker”!",
    ],
  },
  subscriptions: {
    title: "Tutorial Abbonamenti",
    tone: "green",
    paragraphs: [
      "Tieni traccia di tutti gli abbonamenti attivi o da disattivare, e gestisci gli abbonamenti condivisi con altre persone.",
      "Puoi impostare come addebito un conto della pagina “Portafoglio” e automaticamente vedrai il movimento lì ogni volta che c’è il rinnovo.",
    ],
  },
  goals: {
    title: "Tutorial Obiettivi",
    tone: "violet",
    paragraphs: [
      "Usa il sistema dei quattro trimestri oppure quello annuale cliccando sul simbolo del calendario in alto a destra. Trasforma i tuoi propositi in vero progresso.",
    ],
  },
};
