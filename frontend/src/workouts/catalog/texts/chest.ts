// Texts of the chest exercises.
//
// HOW TO WRITE CATALOGUE TEXTS (every slice file follows these rules)
//
// One entry per exercise of the slice's plan file (../plan/<slice>.ts), keyed by the exercise key
// ("repdb:" + sourceId). The catalogue checker (../catalogCheck.test.ts) fails until every planned
// exercise has a complete entry, and it checks the rules marked [checked].
//
// Voice: a good personal trainer talking to a gym member: plain, precise, correct as exercise
// science, no hype, no medical promises. Italian addresses the reader with "tu" and the
// imperative ("Sdraiati", "Afferra"); English uses the imperative ("Lie", "Grip"). The two
// languages say the same things in the same order: write one, then translate it faithfully.
//
// nameIt, nameEn [checked: non-empty; nameIt unique across the whole catalogue]
//   - Italian as spoken in Italian gyms: "Panca piana con manubri", "Rematore con bilanciere",
//     "Lento avanti con manubri", "Croci ai cavi", "Alzate laterali con manubri", "Curl con
//     bilanciere EZ". Equipment follows the movement: "con bilanciere", "con manubri", "ai cavi",
//     "alla macchina", "al multipower", "con kettlebell", "con elastico", "al TRX"; body-weight
//     exercises carry no equipment words. Only the first word is capitalised.
//   - English in Title Case, equipment first as commonly said: "Dumbbell Bench Press".
//   - Variants must be told apart by their names (grip, stance, angle, one arm/leg).
// searchAliases [checked: 3 to 8, non-empty, none repeats a name]
//   - Other names people type: at least one English, one Italian, one German and one Spanish
//     alias; common abbreviations and gym slang are welcome ("RDL", "OHP", "skull crusher").
//   - Mind the search: an alias that equals a query outranks names that merely contain it.
// descriptionIt, descriptionEn [checked: one sentence each, 60 to 220 characters]
//   - What the exercise is and what it trains; end with a full stop.
// instructionsIt, instructionsEn [checked: 4 to 7 steps, the same number in both languages]
//   - Set-up, the movement, the return, breathing where it matters; one sentence per step, no
//     numbering (the application numbers them).
// tipsIt, tipsEn [checked: 2 to 4 tips, the same number in both languages]
//   - Coaching cues, the common faults and how to avoid them, safety (spotter, range, load).
import type { ExerciseTexts } from "../types";

export const TEXTS: Readonly<Record<string, ExerciseTexts>> = {
  "repdb:bench-press": {
    nameIt: "Panca piana con bilanciere",
    nameEn: "Barbell Bench Press",
    searchAliases: ["bench press", "flat bench press", "panca piana", "distensioni su panca", "Bankdrücken", "press de banca"],
    descriptionIt:
      "Esercizio fondamentale di spinta su panca piana che sviluppa petto, deltoidi anteriori e tricipiti con il bilanciere.",
    descriptionEn:
      "A fundamental pressing movement on a flat bench that builds the chest, front delts and triceps with a barbell.",
    instructionsIt: [
      "Sdraiati sulla panca con gli occhi sotto il bilanciere e i piedi ben piantati a terra.",
      "Afferra il bilanciere con una presa poco più larga delle spalle, stringi le scapole e mantieni un leggero arco lombare.",
      "Stacca il bilanciere dai supporti e portalo sopra le spalle a braccia tese.",
      "Inspira e abbassalo in modo controllato fino a sfiorare la parte bassa del petto, con i gomiti a circa 45-70 gradi dal busto.",
      "Spingi il bilanciere verso l'alto e leggermente indietro fino a distendere le braccia, espirando.",
      "Completa le ripetizioni e riaggancia il bilanciere sui supporti.",
    ],
    instructionsEn: [
      "Lie on the bench with your eyes under the bar and your feet planted firmly on the floor.",
      "Grip the bar slightly wider than shoulder width, pull your shoulder blades together and keep a slight arch in your lower back.",
      "Unrack the bar and hold it above your shoulders with straight arms.",
      "Breathe in and lower the bar under control until it touches your lower chest, elbows about 45-70 degrees from your torso.",
      "Press the bar up and slightly back until your arms are straight, breathing out.",
      "Finish the repetitions and return the bar to the rack.",
    ],
    tipsIt: [
      "Tieni glutei, spalle e testa a contatto con la panca per tutta la serie.",
      "Mantieni i polsi dritti sopra i gomiti, senza piegarli all'indietro.",
      "Con carichi pesanti usa un assistente o le sicure del rack.",
    ],
    tipsEn: [
      "Keep your glutes, shoulders and head on the bench throughout the set.",
      "Keep your wrists stacked over your elbows instead of bending them back.",
      "Use a spotter or the rack's safety arms with heavy loads.",
    ],
  },
  "repdb:incline-dumbbell-bench-press": {
    nameIt: "Panca inclinata con manubri",
    nameEn: "Incline Dumbbell Bench Press",
    searchAliases: ["incline dumbbell press", "incline DB press", "spinte inclinate con manubri", "Schrägbankdrücken mit Kurzhanteln", "press inclinado con mancuernas"],
    descriptionIt:
      "Spinta con manubri su panca inclinata che sposta il lavoro sulla parte alta del petto e sui deltoidi anteriori.",
    descriptionEn:
      "A dumbbell press on an incline bench that shifts the work to the upper chest and the front delts.",
    instructionsIt: [
      "Regola lo schienale a 30-45 gradi e siediti con un manubrio appoggiato su ciascuna coscia.",
      "Sdraiati portando i manubri all'altezza del petto, con i palmi rivolti in avanti e le scapole addotte.",
      "Spingi i manubri verso l'alto finché le braccia sono distese sopra le spalle, espirando.",
      "Abbassali lentamente ai lati della parte alta del petto, fino a sentire un buon allungamento.",
      "Ripeti, poi riporta i manubri sulle cosce prima di rialzarti.",
    ],
    instructionsEn: [
      "Set the backrest to 30-45 degrees and sit with a dumbbell resting on each thigh.",
      "Lie back bringing the dumbbells to chest height, palms facing forward and shoulder blades pulled back.",
      "Press the dumbbells up until your arms are straight above your shoulders, breathing out.",
      "Lower them slowly beside your upper chest until you feel a good stretch.",
      "Repeat, then bring the dumbbells back to your thighs before sitting up.",
    ],
    tipsIt: [
      "Un'inclinazione oltre i 45 gradi trasferisce il lavoro quasi solo sulle spalle.",
      "Tieni gli avambracci verticali per tutto il movimento.",
      "Non far sbattere i manubri in alto: fermati appena prima che si tocchino.",
    ],
    tipsEn: [
      "An incline steeper than 45 degrees turns it into mostly a shoulder exercise.",
      "Keep your forearms vertical throughout the movement.",
      "Do not clash the dumbbells at the top: stop just before they touch.",
    ],
  },
  "repdb:push-up": {
    nameIt: "Piegamenti sulle braccia",
    nameEn: "Push-Up",
    searchAliases: ["press-up", "push up", "flessioni", "piegamenti", "Liegestütz", "flexiones"],
    descriptionIt:
      "Esercizio a corpo libero di spinta che allena petto, tricipiti e spalle mantenendo il corpo rigido come una tavola.",
    descriptionEn:
      "A body-weight pressing exercise that trains the chest, triceps and shoulders while the body stays rigid like a plank.",
    instructionsIt: [
      "Appoggia le mani a terra poco più larghe delle spalle e distendi le gambe dietro di te.",
      "Contrai addominali e glutei in modo che testa, bacino e talloni formino una linea retta.",
      "Piega i gomiti e abbassa il petto verso il pavimento, con i gomiti a circa 45 gradi dal busto.",
      "Fermati con il petto a pochi centimetri da terra.",
      "Spingi il pavimento lontano da te fino a distendere le braccia, espirando.",
    ],
    instructionsEn: [
      "Place your hands on the floor slightly wider than your shoulders and extend your legs behind you.",
      "Brace your abs and glutes so that your head, hips and heels form a straight line.",
      "Bend your elbows and lower your chest towards the floor, elbows about 45 degrees from your torso.",
      "Stop with your chest a few centimetres above the floor.",
      "Push the floor away until your arms are straight, breathing out.",
    ],
    tipsIt: [
      "Non lasciar cadere il bacino verso il basso e non sollevarlo a ponte.",
      "Se non riesci a completare le ripetizioni con buona tecnica, appoggia le mani su una panca.",
    ],
    tipsEn: [
      "Do not let your hips sag or pike up.",
      "If you cannot finish the repetitions with good form, put your hands on a bench.",
    ],
  },
};
