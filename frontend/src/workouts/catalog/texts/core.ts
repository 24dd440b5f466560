// Texts of the core exercises; see chest.ts for how to write them.
import type { ExerciseTexts } from "../types";

export const TEXTS: Readonly<Record<string, ExerciseTexts>> = {
  "repdb:ab-wheel-rollout": {
    nameIt: "Ruota per addominali",
    nameEn: "Ab Wheel Rollout",
    searchAliases: ["ab wheel", "ab roller", "rollout", "ruota addominali", "Bauchroller", "rueda abdominal"],
    descriptionIt:
      "Esercizio anti-estensione in cui si fa rotolare la ruota in avanti e indietro, impegnando a fondo addominali e core profondo.",
    descriptionEn:
      "An anti-extension exercise that rolls a wheel out and back, working the abs and deep core hard.",
    instructionsIt: [
      "Inginocchiati su un tappetino e afferra le maniglie della ruota sotto le spalle.",
      "Contrai addominali e glutei e porta il bacino in leggera retroversione.",
      "Fai rotolare la ruota in avanti allungando il corpo, senza inarcare la zona lombare.",
      "Spingiti solo fin dove riesci a mantenere la schiena neutra.",
      "Riporta la ruota verso le ginocchia tirando con addominali e dorsali, espirando.",
    ],
    instructionsEn: [
      "Kneel on a mat and hold the wheel's handles below your shoulders.",
      "Brace your abs and glutes and tuck your pelvis slightly.",
      "Roll the wheel forward as your body lengthens, without arching your lower back.",
      "Go only as far as you can keep your back neutral.",
      "Pull the wheel back towards your knees with your abs and lats, breathing out.",
    ],
    tipsIt: [
      "Se senti la zona lombare, accorcia l'escursione.",
      "Tieni le braccia quasi tese e il collo allineato con la schiena.",
      "Per progredire, allunga gradualmente l'escursione prima di passare alla versione in piedi.",
    ],
    tipsEn: [
      "If you feel it in your lower back, shorten the range.",
      "Keep your arms nearly straight and your neck in line with your back.",
      "To progress, lengthen the range gradually before trying the standing version.",
    ],
  },
};
