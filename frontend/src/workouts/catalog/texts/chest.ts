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
      "Stop with your chest a few centimeters above the floor.",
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
  "repdb:paused-bench-press": {
    nameIt: "Panca piana con fermo",
    nameEn: "Paused Bench Press",
    searchAliases: ["pause bench", "competition bench press", "panca con pausa al petto", "Bankdrücken mit Pause", "press de banca con pausa"],
    descriptionIt:
      "Panca piana con bilanciere in cui il bilanciere si ferma un istante sul petto, per costruire forza dal punto più basso senza sfruttare il rimbalzo.",
    descriptionEn:
      "A barbell bench press with a brief stop on the chest that builds strength off the bottom without using the bounce.",
    instructionsIt: [
      "Sdraiati sulla panca con gli occhi sotto il bilanciere, scapole addotte e piedi ben piantati.",
      "Stacca il bilanciere e portalo sopra le spalle a braccia tese.",
      "Abbassalo con controllo fino a toccare la parte bassa del petto.",
      "Tienilo fermo sul petto per uno o due secondi mantenendo tutto il corpo in tensione.",
      "Spingi con decisione fino a distendere le braccia, poi ripeti.",
    ],
    instructionsEn: [
      "Lie on the bench with your eyes under the bar, shoulder blades pulled back and feet planted.",
      "Unrack the bar and hold it above your shoulders with straight arms.",
      "Lower it under control until it touches your lower chest.",
      "Hold it still on your chest for one or two seconds while keeping your whole body tight.",
      "Press forcefully until your arms are straight, then repeat.",
    ],
    tipsIt: [
      "Durante il fermo non appoggiare il peso sul petto: resta in tensione.",
      "Usa un carico più leggero del solito, circa il 10-15% in meno.",
    ],
    tipsEn: [
      "Do not let the bar sink into your chest during the pause: stay tight.",
      "Use a lighter load than usual, roughly 10-15% less.",
    ],
  },
  "repdb:wide-grip-bench-press": {
    nameIt: "Panca piana presa larga",
    nameEn: "Wide-Grip Bench Press",
    searchAliases: ["wide bench", "wide grip barbell press", "distensioni presa larga", "Bankdrücken breiter Griff", "press de banca agarre ancho"],
    descriptionIt:
      "Panca piana con bilanciere impugnato più largo del normale, che accorcia l'escursione e aumenta il lavoro del petto rispetto ai tricipiti.",
    descriptionEn:
      "A barbell bench press with a grip wider than usual that shortens the range and shifts work from the triceps to the chest.",
    instructionsIt: [
      "Sdraiati sulla panca e afferra il bilanciere circa una volta e mezza la larghezza delle spalle.",
      "Stringi le scapole, pianta i piedi e stacca il bilanciere.",
      "Abbassalo lentamente verso la metà del petto, con i gomiti che si aprono in modo controllato.",
      "Sfiora il petto e spingi il bilanciere verso l'alto fino a distendere le braccia.",
    ],
    instructionsEn: [
      "Lie on the bench and grip the bar about one and a half times shoulder width.",
      "Squeeze your shoulder blades, plant your feet and unrack the bar.",
      "Lower it slowly towards mid-chest, letting your elbows flare in a controlled way.",
      "Touch your chest and press the bar up until your arms are straight.",
    ],
    tipsIt: [
      "Non superare la presa con gli indici sugli anelli del bilanciere se senti fastidio alle spalle.",
      "Tieni le scapole addotte per proteggere l'articolazione della spalla.",
    ],
    tipsEn: [
      "Do not go wider than index fingers on the bar's rings if your shoulders complain.",
      "Keep your shoulder blades pulled back to protect the shoulder joint.",
    ],
  },
  "repdb:reverse-grip-bench-press": {
    nameIt: "Panca piana presa inversa",
    nameEn: "Reverse-Grip Bench Press",
    searchAliases: ["underhand bench press", "supinated bench press", "panca presa supina", "Bankdrücken Untergriff", "press de banca agarre invertido"],
    descriptionIt:
      "Panca piana con bilanciere impugnato a palmi verso il viso, che sposta il lavoro sulla parte alta del petto e sui tricipiti risparmiando le spalle.",
    descriptionEn:
      "A barbell bench press with palms facing you that shifts work to the upper chest and triceps while sparing the shoulders.",
    instructionsIt: [
      "Sdraiati sulla panca e afferra il bilanciere con presa supina, alla larghezza delle spalle.",
      "Fatti aiutare a staccare il bilanciere e portalo sopra il petto a braccia tese.",
      "Abbassalo verso la parte bassa del petto tenendo i gomiti vicini al busto.",
      "Spingi verso l'alto e leggermente indietro fino a distendere le braccia.",
      "Riaggancia il bilanciere con l'aiuto dell'assistente al termine della serie.",
    ],
    instructionsEn: [
      "Lie on the bench and grip the bar palms towards you, shoulder-width apart.",
      "Have a spotter help you unrack the bar and hold it over your chest with straight arms.",
      "Lower it towards your lower chest keeping your elbows close to your body.",
      "Press up and slightly back until your arms are straight.",
      "Rack the bar with your spotter's help at the end of the set.",
    ],
    tipsIt: [
      "Con la presa inversa il bilanciere può sfuggire: usa sempre un assistente.",
      "Avvolgi bene il pollice attorno al bilanciere e tieni i polsi dritti.",
      "Parti con carichi leggeri finché il movimento non è stabile.",
    ],
    tipsEn: [
      "The bar can slip with this grip: always use a spotter.",
      "Wrap your thumbs around the bar and keep your wrists straight.",
      "Start light until the movement feels stable.",
    ],
  },
  "repdb:incline-bench-press": {
    nameIt: "Panca inclinata con bilanciere",
    nameEn: "Incline Barbell Bench Press",
    searchAliases: ["incline bench", "incline barbell press", "distensioni su panca inclinata", "Schrägbankdrücken", "press inclinado con barra"],
    descriptionIt:
      "Distensione con bilanciere su panca inclinata a 30-45 gradi che enfatizza la parte alta del petto e i deltoidi anteriori.",
    descriptionEn:
      "A barbell press on a bench inclined at 30-45 degrees that emphasises the upper chest and the front delts.",
    instructionsIt: [
      "Regola lo schienale a 30-45 gradi e sdraiati con gli occhi sotto il bilanciere.",
      "Afferra il bilanciere poco più largo delle spalle e stringi le scapole.",
      "Stacca il bilanciere e portalo sopra le spalle a braccia tese.",
      "Abbassalo con controllo fino alla parte alta del petto, sotto le clavicole.",
      "Spingi il bilanciere verso l'alto fino a distendere le braccia, espirando.",
    ],
    instructionsEn: [
      "Set the backrest to 30-45 degrees and lie with your eyes under the bar.",
      "Grip the bar slightly wider than your shoulders and squeeze your shoulder blades.",
      "Unrack the bar and hold it above your shoulders with straight arms.",
      "Lower it under control to your upper chest, just below the collarbones.",
      "Press the bar up until your arms are straight, breathing out.",
    ],
    tipsIt: [
      "Tieni i glutei sulla panca: sollevarli trasforma l'esercizio in una panca piana.",
      "Mantieni gli avambracci verticali nel punto più basso.",
    ],
    tipsEn: [
      "Keep your glutes on the bench: lifting them turns it into a flat press.",
      "Keep your forearms vertical at the bottom.",
    ],
  },
  "repdb:decline-bench-press": {
    nameIt: "Panca declinata con bilanciere",
    nameEn: "Decline Barbell Bench Press",
    searchAliases: ["decline bench", "decline barbell press", "distensioni su panca declinata", "Negativbankdrücken", "press declinado con barra"],
    descriptionIt:
      "Distensione con bilanciere su panca declinata che concentra il lavoro sulla parte bassa del petto con minore stress per le spalle.",
    descriptionEn:
      "A barbell press on a decline bench that focuses on the lower chest with less stress on the shoulders.",
    instructionsIt: [
      "Blocca le gambe sotto i rulli della panca declinata e sdraiati con gli occhi sotto il bilanciere.",
      "Afferra il bilanciere poco più largo delle spalle e fatti aiutare a staccarlo.",
      "Abbassalo con controllo fino alla parte bassa del petto.",
      "Spingi verso l'alto fino a distendere le braccia, espirando.",
      "Riaggancia il bilanciere prima di sollevarti dalla panca.",
    ],
    instructionsEn: [
      "Hook your legs under the decline bench's pads and lie with your eyes under the bar.",
      "Grip the bar slightly wider than your shoulders and have a spotter help you unrack it.",
      "Lower it under control to your lower chest.",
      "Press up until your arms are straight, breathing out.",
      "Rack the bar before sitting up from the bench.",
    ],
    tipsIt: [
      "Con la testa più in basso del bacino il bilanciere è difficile da riagganciare: usa un assistente.",
      "Non esagerare con la declinazione: 15-30 gradi sono sufficienti.",
    ],
    tipsEn: [
      "With your head below your hips the bar is awkward to rack: use a spotter.",
      "Do not overdo the decline: 15-30 degrees is enough.",
    ],
  },
  "repdb:floor-press": {
    nameIt: "Floor press con bilanciere",
    nameEn: "Barbell Floor Press",
    searchAliases: ["floor press", "distensioni a terra", "panca a terra", "Bodendrücken", "press en el suelo"],
    descriptionIt:
      "Distensione con bilanciere da sdraiati a terra che limita l'escursione e rafforza la parte finale della spinta e i tricipiti.",
    descriptionEn:
      "A barbell press lying on the floor that limits the range and strengthens the lockout and the triceps.",
    instructionsIt: [
      "Sdraiati a terra sotto un bilanciere posizionato nel rack all'altezza giusta.",
      "Afferra il bilanciere poco più largo delle spalle e staccalo a braccia tese.",
      "Abbassalo finché la parte posteriore delle braccia tocca il pavimento.",
      "Fai una breve pausa con i tricipiti a terra senza rilassarti.",
      "Spingi il bilanciere verso l'alto fino a distendere le braccia.",
    ],
    instructionsEn: [
      "Lie on the floor under a bar set in the rack at the right height.",
      "Grip the bar slightly wider than your shoulders and unrack it with straight arms.",
      "Lower it until the backs of your upper arms touch the floor.",
      "Pause briefly with your triceps on the floor without relaxing.",
      "Press the bar up until your arms are straight.",
    ],
    tipsIt: [
      "Tieni i gomiti a circa 45 gradi dal busto per proteggere le spalle.",
      "Puoi tenere le gambe distese o piegate: scegli la posizione più stabile.",
    ],
    tipsEn: [
      "Keep your elbows about 45 degrees from your body to protect your shoulders.",
      "Your legs may be straight or bent: choose the most stable position.",
    ],
  },
  "repdb:dumbbell-bench-press": {
    nameIt: "Panca piana con manubri",
    nameEn: "Dumbbell Bench Press",
    searchAliases: ["DB bench press", "dumbbell chest press", "distensioni con manubri", "Kurzhantel-Bankdrücken", "press de banca con mancuernas"],
    descriptionIt:
      "Distensione su panca piana con due manubri che permette un'escursione più ampia e lavora petto, tricipiti e deltoidi anteriori un lato alla volta.",
    descriptionEn:
      "A flat-bench press with two dumbbells that allows a longer range and works the chest, triceps and front delts on each side independently.",
    instructionsIt: [
      "Siediti sulla panca con i manubri appoggiati sulle cosce.",
      "Sdraiati portando i manubri ai lati del petto, palmi in avanti e scapole addotte.",
      "Spingi i manubri verso l'alto finché le braccia sono distese sopra il petto.",
      "Abbassali lentamente fino a sentire un buon allungamento del petto.",
      "Ripeti, poi riporta i manubri sulle cosce prima di sederti.",
    ],
    instructionsEn: [
      "Sit on the bench with the dumbbells resting on your thighs.",
      "Lie back bringing the dumbbells beside your chest, palms forward and shoulder blades pulled back.",
      "Press the dumbbells up until your arms are straight above your chest.",
      "Lower them slowly until you feel a good stretch in your chest.",
      "Repeat, then bring the dumbbells back to your thighs before sitting up.",
    ],
    tipsIt: [
      "Porta i manubri sulle cosce e sdraiati con un colpo di ginocchia per iniziare in sicurezza.",
      "Tieni gli avambracci verticali e i gomiti a 45-70 gradi dal busto.",
    ],
    tipsEn: [
      "Kick the dumbbells up from your thighs as you lie back to start safely.",
      "Keep your forearms vertical and your elbows 45-70 degrees from your torso.",
    ],
  },
  "repdb:decline-dumbbell-bench-press": {
    nameIt: "Panca declinata con manubri",
    nameEn: "Decline Dumbbell Bench Press",
    searchAliases: ["decline dumbbell press", "decline DB press", "distensioni declinate con manubri", "Negativbankdrücken mit Kurzhanteln", "press declinado con mancuernas"],
    descriptionIt:
      "Distensione con manubri su panca declinata che concentra il lavoro sulla parte bassa del petto con libertà di movimento per le spalle.",
    descriptionEn:
      "A dumbbell press on a decline bench that focuses on the lower chest while letting the shoulders move freely.",
    instructionsIt: [
      "Blocca le gambe sotto i rulli della panca declinata tenendo i manubri appoggiati al petto.",
      "Sdraiati con cautela e porta i manubri sopra il petto a braccia tese.",
      "Abbassali lentamente ai lati della parte bassa del petto.",
      "Spingi di nuovo verso l'alto fino a distendere le braccia.",
      "Al termine porta i manubri al petto e siediti lentamente, oppure appoggiali a terra.",
    ],
    instructionsEn: [
      "Hook your legs under the decline bench's pads while holding the dumbbells against your chest.",
      "Lie back carefully and press the dumbbells above your chest with straight arms.",
      "Lower them slowly beside your lower chest.",
      "Press back up until your arms are straight.",
      "When finished, bring the dumbbells to your chest and sit up slowly, or set them down on the floor.",
    ],
    tipsIt: [
      "Usa manubri che riesci a gestire con sicurezza: entrare e uscire dalla posizione è la parte più delicata.",
      "Tieni le scapole addotte per tutta la serie.",
    ],
    tipsEn: [
      "Use dumbbells you can handle safely: getting in and out of position is the trickiest part.",
      "Keep your shoulder blades pulled back throughout the set.",
    ],
  },
  "repdb:single-arm-dumbbell-bench-press": {
    nameIt: "Panca piana con manubrio a un braccio",
    nameEn: "Single-Arm Dumbbell Bench Press",
    searchAliases: ["one-arm dumbbell press", "unilateral dumbbell bench", "distensioni con un manubrio", "einarmiges Kurzhantel-Bankdrücken", "press de banca a una mano"],
    descriptionIt:
      "Distensione su panca con un solo manubrio che allena il petto un lato alla volta e obbliga il core a contrastare la rotazione del busto.",
    descriptionEn:
      "A bench press with a single dumbbell that trains one side of the chest at a time and makes the core resist the torso's rotation.",
    instructionsIt: [
      "Sdraiati sulla panca con un manubrio in una mano e afferra il bordo della panca con l'altra.",
      "Porta il manubrio a lato del petto con il gomito a circa 45 gradi dal busto.",
      "Spingi il manubrio verso l'alto senza lasciare che il busto ruoti.",
      "Abbassalo lentamente fino a sentire l'allungamento del petto.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Lie on the bench with a dumbbell in one hand and hold the edge of the bench with the other.",
      "Bring the dumbbell beside your chest, elbow about 45 degrees from your torso.",
      "Press the dumbbell up without letting your torso rotate.",
      "Lower it slowly until you feel the stretch in your chest.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Tieni entrambe le spalle appoggiate alla panca.",
      "Inizia con il lato più debole e fai lo stesso numero di ripetizioni con l'altro.",
    ],
    tipsEn: [
      "Keep both shoulders on the bench.",
      "Start with your weaker side and match the repetitions with the other.",
    ],
  },
  "repdb:neutral-grip-dumbbell-bench-press": {
    nameIt: "Panca piana con manubri presa neutra",
    nameEn: "Neutral-Grip Dumbbell Bench Press",
    searchAliases: ["hammer grip dumbbell press", "neutral grip DB press", "distensioni presa neutra", "Kurzhantel-Bankdrücken Neutralgriff", "press con mancuernas agarre neutro"],
    descriptionIt:
      "Distensione su panca piana con i palmi rivolti l'uno verso l'altro che coinvolge di più i tricipiti ed è più comoda per le spalle.",
    descriptionEn:
      "A flat-bench dumbbell press with palms facing each other that involves the triceps more and is kinder to the shoulders.",
    instructionsIt: [
      "Sdraiati sulla panca con i manubri sopra il petto e i palmi rivolti l'uno verso l'altro.",
      "Stringi le scapole e pianta i piedi a terra.",
      "Abbassa i manubri ai lati del petto tenendo i gomiti vicini al busto.",
      "Spingi i manubri verso l'alto fino a distendere le braccia.",
    ],
    instructionsEn: [
      "Lie on the bench with the dumbbells above your chest and palms facing each other.",
      "Squeeze your shoulder blades and plant your feet on the floor.",
      "Lower the dumbbells beside your chest keeping your elbows close to your body.",
      "Press the dumbbells up until your arms are straight.",
    ],
    tipsIt: [
      "È una buona alternativa se la presa classica ti dà fastidio alle spalle.",
      "Controlla la discesa per circa due secondi.",
    ],
    tipsEn: [
      "A good alternative if the usual grip bothers your shoulders.",
      "Take about two seconds to lower the weights.",
    ],
  },
  "repdb:dumbbell-floor-press": {
    nameIt: "Floor press con manubri",
    nameEn: "Dumbbell Floor Press",
    searchAliases: ["DB floor press", "distensioni a terra con manubri", "Bodendrücken mit Kurzhanteln", "press en el suelo con mancuernas"],
    descriptionIt:
      "Distensione con manubri da sdraiati a terra che limita l'escursione, protegge le spalle e rafforza la parte finale della spinta.",
    descriptionEn:
      "A dumbbell press lying on the floor that limits the range, protects the shoulders and strengthens the lockout.",
    instructionsIt: [
      "Siediti a terra con i manubri sulle cosce e sdraiati portandoli al petto.",
      "Piega le ginocchia con i piedi a terra e distendi le braccia sopra il petto.",
      "Abbassa i manubri finché la parte posteriore delle braccia tocca il pavimento.",
      "Fai una breve pausa e spingi di nuovo verso l'alto.",
    ],
    instructionsEn: [
      "Sit on the floor with the dumbbells on your thighs and lie back bringing them to your chest.",
      "Bend your knees with your feet flat and press your arms straight above your chest.",
      "Lower the dumbbells until the backs of your upper arms touch the floor.",
      "Pause briefly and press back up.",
    ],
    tipsIt: [
      "Non far rimbalzare i gomiti sul pavimento.",
      "È un'ottima opzione quando non hai una panca a disposizione.",
    ],
    tipsEn: [
      "Do not bounce your elbows off the floor.",
      "A great option when no bench is available.",
    ],
  },
  "repdb:dumbbell-squeeze-press": {
    nameIt: "Squeeze press con manubri",
    nameEn: "Dumbbell Squeeze Press",
    searchAliases: ["hex press", "crush press", "distensioni con manubri uniti", "Hex Press mit Kurzhanteln", "press de compresión con mancuernas"],
    descriptionIt:
      "Distensione su panca piana con i manubri premuti l'uno contro l'altro per tutta la ripetizione, che mantiene il petto contratto e coinvolge i tricipiti.",
    descriptionEn:
      "A flat-bench press with the dumbbells squeezed together throughout the repetition, keeping the chest contracted and involving the triceps.",
    instructionsIt: [
      "Sdraiati sulla panca con i manubri sopra il petto, palmi uno di fronte all'altro e manubri a contatto.",
      "Premi con forza i manubri l'uno contro l'altro.",
      "Abbassali insieme fino a sfiorare il petto continuando a spingerli tra loro.",
      "Distendi le braccia mantenendo la pressione tra i manubri.",
    ],
    instructionsEn: [
      "Lie on the bench with the dumbbells above your chest, palms facing and the dumbbells touching.",
      "Squeeze the dumbbells hard against each other.",
      "Lower them together until they almost touch your chest, still pressing them together.",
      "Straighten your arms while keeping the pressure between the dumbbells.",
    ],
    tipsIt: [
      "Usa carichi moderati: la pressione tra i manubri conta più del peso.",
      "I manubri esagonali restano uniti più facilmente.",
    ],
    tipsEn: [
      "Use moderate loads: the squeeze matters more than the weight.",
      "Hexagonal dumbbells stay together more easily.",
    ],
  },
  "repdb:dumbbell-fly": {
    nameIt: "Croci su panca piana con manubri",
    nameEn: "Dumbbell Fly",
    searchAliases: ["dumbbell flyes", "flat dumbbell fly", "croci con manubri", "Kurzhantel-Fliegende", "aperturas con mancuernas"],
    descriptionIt:
      "Esercizio di isolamento su panca piana in cui le braccia si aprono ad arco per allungare e contrarre il petto con i gomiti leggermente piegati.",
    descriptionEn:
      "An isolation exercise on a flat bench where the arms open in an arc to stretch and squeeze the chest with slightly bent elbows.",
    instructionsIt: [
      "Sdraiati sulla panca con i manubri sopra il petto e i palmi rivolti l'uno verso l'altro.",
      "Piega leggermente i gomiti e mantieni questo angolo per tutto il movimento.",
      "Apri le braccia ad arco finché senti un buon allungamento del petto.",
      "Riporta i manubri sopra il petto con lo stesso arco, stringendo i pettorali.",
    ],
    instructionsEn: [
      "Lie on the bench with the dumbbells above your chest and palms facing each other.",
      "Bend your elbows slightly and keep that angle throughout the movement.",
      "Open your arms in an arc until you feel a good stretch in your chest.",
      "Bring the dumbbells back above your chest along the same arc, squeezing your pecs.",
    ],
    tipsIt: [
      "Non scendere oltre il punto in cui le spalle restano stabili.",
      "Se i gomiti si piegano sempre di più stai facendo una distensione: riduci il peso.",
      "Pensa ad abbracciare un grande albero.",
    ],
    tipsEn: [
      "Do not go lower than your shoulders can stay stable.",
      "If your elbows keep bending more, you are pressing: lower the weight.",
      "Think of hugging a big tree.",
    ],
  },
  "repdb:incline-dumbbell-fly": {
    nameIt: "Croci su panca inclinata con manubri",
    nameEn: "Incline Dumbbell Fly",
    searchAliases: ["incline flyes", "incline DB fly", "croci inclinate", "Schrägbank-Fliegende", "aperturas inclinadas con mancuernas"],
    descriptionIt:
      "Croci con manubri su panca inclinata a 30-45 gradi che isolano la parte alta del petto con un ampio allungamento.",
    descriptionEn:
      "Dumbbell flyes on a bench inclined at 30-45 degrees that isolate the upper chest with a long stretch.",
    instructionsIt: [
      "Regola lo schienale a 30-45 gradi e sdraiati con i manubri sopra il petto.",
      "Piega leggermente i gomiti con i palmi rivolti l'uno verso l'altro.",
      "Apri le braccia ad arco fino a sentire l'allungamento della parte alta del petto.",
      "Richiudi le braccia seguendo lo stesso arco fino sopra il petto.",
    ],
    instructionsEn: [
      "Set the backrest to 30-45 degrees and lie back with the dumbbells above your chest.",
      "Bend your elbows slightly with palms facing each other.",
      "Open your arms in an arc until you feel the stretch in your upper chest.",
      "Close your arms along the same arc until they are above your chest.",
    ],
    tipsIt: [
      "Mantieni le scapole addotte e il petto alto.",
      "Controlla soprattutto la fase di discesa.",
    ],
    tipsEn: [
      "Keep your shoulder blades pulled back and your chest high.",
      "Control the lowering phase above all.",
    ],
  },
  "repdb:decline-dumbbell-fly": {
    nameIt: "Croci su panca declinata con manubri",
    nameEn: "Decline Dumbbell Fly",
    searchAliases: ["decline flyes", "decline DB fly", "croci declinate", "Negativbank-Fliegende", "aperturas declinadas"],
    descriptionIt:
      "Croci con manubri su panca declinata che isolano la parte bassa del petto mantenendo le spalle in una posizione comoda.",
    descriptionEn:
      "Dumbbell flyes on a decline bench that isolate the lower chest while keeping the shoulders comfortable.",
    instructionsIt: [
      "Blocca le gambe sotto i rulli della panca declinata e sdraiati con i manubri sopra il petto.",
      "Piega leggermente i gomiti e rivolgi i palmi l'uno verso l'altro.",
      "Apri le braccia ad arco fino a sentire l'allungamento del petto.",
      "Riporta i manubri sopra il petto stringendo i pettorali.",
    ],
    instructionsEn: [
      "Hook your legs under the decline bench's pads and lie back with the dumbbells above your chest.",
      "Bend your elbows slightly and turn your palms towards each other.",
      "Open your arms in an arc until you feel the stretch in your chest.",
      "Bring the dumbbells back above your chest, squeezing your pecs.",
    ],
    tipsIt: [
      "Usa manubri leggeri: la leva è lunga.",
      "Non lasciare che i manubri scendano sotto la linea delle spalle.",
    ],
    tipsEn: [
      "Use light dumbbells: the lever is long.",
      "Do not let the dumbbells drop below shoulder level.",
    ],
  },
  "repdb:dumbbell-pullover": {
    nameIt: "Pullover con manubrio",
    nameEn: "Dumbbell Pullover",
    searchAliases: ["DB pullover", "pullover", "pullover su panca", "Kurzhantel-Überzüge", "pullover con mancuerna"],
    descriptionIt:
      "Movimento ad arco con un manubrio portato dietro la testa e di nuovo sopra il petto, che allunga e allena petto e gran dorsale.",
    descriptionEn:
      "An arcing movement that takes one dumbbell behind the head and back over the chest, stretching and training the chest and lats.",
    instructionsIt: [
      "Sdraiati sulla panca e tieni un manubrio con entrambe le mani sopra il petto, i palmi contro il disco superiore.",
      "Piega leggermente i gomiti e contrai gli addominali.",
      "Porta il manubrio dietro la testa ad arco finché le braccia sono in linea con il busto.",
      "Riporta il manubrio sopra il petto seguendo lo stesso arco, espirando.",
    ],
    instructionsEn: [
      "Lie on the bench holding one dumbbell with both hands above your chest, palms against the upper plate.",
      "Bend your elbows slightly and brace your abs.",
      "Lower the dumbbell behind your head in an arc until your arms are in line with your torso.",
      "Bring the dumbbell back over your chest along the same arc, breathing out.",
    ],
    tipsIt: [
      "Non inarcare la zona lombare quando il manubrio scende dietro la testa.",
      "Mantieni costante l'angolo dei gomiti.",
      "Controlla che il manubrio sia ben serrato prima di iniziare.",
    ],
    tipsEn: [
      "Do not arch your lower back as the dumbbell goes behind your head.",
      "Keep your elbow angle constant.",
      "Check that the dumbbell's plates are secure before you start.",
    ],
  },
  "repdb:cable-crossover": {
    nameIt: "Croci ai cavi",
    nameEn: "Cable Crossover",
    searchAliases: ["cable fly", "standing cable fly", "croci ai cavi alti", "Kabelzug-Crossover", "cruce de poleas"],
    descriptionIt:
      "Croci in piedi tra due cavi alti che tirano le mani in basso davanti al corpo, mantenendo il petto sotto tensione costante.",
    descriptionEn:
      "Standing flyes between two high cables that pull the hands down in front of the body, keeping constant tension on the chest.",
    instructionsIt: [
      "Regola le carrucole in alto e afferra una maniglia per mano.",
      "Fai un passo avanti in posizione sfalsata, busto leggermente inclinato e gomiti appena piegati.",
      "Porta le mani in basso e in avanti ad arco fino a farle incontrare davanti ai fianchi.",
      "Stringi il petto per un istante.",
      "Torna indietro lentamente finché senti l'allungamento del petto.",
    ],
    instructionsEn: [
      "Set the pulleys high and take one handle in each hand.",
      "Step forward into a staggered stance, torso leaning slightly and elbows softly bent.",
      "Bring your hands down and forward in an arc until they meet in front of your hips.",
      "Squeeze your chest for a moment.",
      "Return slowly until you feel the stretch in your chest.",
    ],
    tipsIt: [
      "Il movimento avviene dalle spalle: non piegare e distendere i gomiti.",
      "Non lasciare che i cavi ti tirino le braccia troppo indietro.",
    ],
    tipsEn: [
      "The movement comes from the shoulders: do not bend and straighten your elbows.",
      "Do not let the cables pull your arms too far back.",
    ],
  },
  "repdb:low-to-high-cable-fly": {
    nameIt: "Croci ai cavi dal basso verso l'alto",
    nameEn: "Low-to-High Cable Fly",
    searchAliases: ["low cable fly", "upward cable fly", "croci ai cavi bassi", "Kabelzug-Fliegende von unten", "aperturas en polea baja"],
    descriptionIt:
      "Croci ai cavi con le carrucole in basso e le mani che salgono fino all'altezza del petto, per la parte alta dei pettorali.",
    descriptionEn:
      "Cable flyes with the pulleys low and the hands rising to chest height, targeting the upper chest.",
    instructionsIt: [
      "Regola le carrucole in basso e afferra una maniglia per mano.",
      "Stai al centro in posizione sfalsata con le braccia lungo i fianchi e i gomiti appena piegati.",
      "Porta le mani in avanti e in alto ad arco fino all'altezza del petto.",
      "Stringi la parte alta del petto per un istante.",
      "Torna lentamente alla posizione di partenza.",
    ],
    instructionsEn: [
      "Set the pulleys low and take one handle in each hand.",
      "Stand in the middle in a staggered stance with your arms by your sides and elbows softly bent.",
      "Bring your hands forward and up in an arc to chest height.",
      "Squeeze your upper chest for a moment.",
      "Return slowly to the start.",
    ],
    tipsIt: [
      "Non superare l'altezza delle spalle con le mani.",
      "Tieni il busto fermo senza slanciarti.",
    ],
    tipsEn: [
      "Do not raise your hands above shoulder height.",
      "Keep your torso still without swinging.",
    ],
  },
  "repdb:single-arm-cable-fly": {
    nameIt: "Croci al cavo a un braccio",
    nameEn: "Single-Arm Cable Fly",
    searchAliases: ["one-arm cable fly", "unilateral cable crossover", "croce al cavo singola", "einarmiges Kabel-Fliegen", "apertura en polea a una mano"],
    descriptionIt:
      "Croce al cavo eseguita con un braccio alla volta, che permette di concentrarsi su un lato del petto e di portare la mano oltre la linea mediana.",
    descriptionEn:
      "A cable fly done one arm at a time that lets you focus on one side of the chest and bring the hand past the midline.",
    instructionsIt: [
      "Regola la carrucola all'altezza delle spalle e afferra la maniglia con la mano più vicina.",
      "Mettiti di fianco al cavo con il gomito appena piegato e il braccio aperto.",
      "Porta la mano davanti al corpo ad arco, oltre la linea mediana.",
      "Stringi il petto e torna lentamente indietro.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Set the pulley at shoulder height and take the handle with the nearer hand.",
      "Stand side-on to the cable with your elbow softly bent and your arm open.",
      "Bring your hand across your body in an arc, past the midline.",
      "Squeeze your chest and return slowly.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Contrai gli addominali per non ruotare il busto.",
      "Appoggia la mano libera a un supporto per stabilità.",
    ],
    tipsEn: [
      "Brace your abs so your torso does not rotate.",
      "Hold a support with your free hand for stability.",
    ],
  },
  "repdb:incline-cable-fly": {
    nameIt: "Croci ai cavi su panca inclinata",
    nameEn: "Incline Cable Fly",
    searchAliases: ["incline cable flyes", "cable fly on incline bench", "croci inclinate ai cavi", "Schrägbank-Kabel-Fliegende", "aperturas inclinadas en polea"],
    descriptionIt:
      "Croci su panca inclinata con i cavi bassi, che mantengono la tensione sulla parte alta del petto per tutta l'escursione.",
    descriptionEn:
      "Flyes on an incline bench with low cables that keep tension on the upper chest through the whole range.",
    instructionsIt: [
      "Posiziona una panca inclinata tra due carrucole basse e afferra le maniglie.",
      "Sdraiati con le mani sopra il petto, palmi rivolti l'uno verso l'altro e gomiti appena piegati.",
      "Apri le braccia ad arco fino a sentire l'allungamento del petto.",
      "Richiudi le braccia sopra il petto stringendo i pettorali.",
    ],
    instructionsEn: [
      "Place an incline bench between two low pulleys and take the handles.",
      "Lie back with your hands above your chest, palms facing and elbows softly bent.",
      "Open your arms in an arc until you feel the stretch in your chest.",
      "Close your arms above your chest, squeezing your pecs.",
    ],
    tipsIt: [
      "Fatti passare le maniglie o prendile da seduto prima di sdraiarti.",
      "Mantieni costante l'angolo dei gomiti.",
    ],
    tipsEn: [
      "Have someone hand you the handles or take them while seated before lying back.",
      "Keep your elbow angle constant.",
    ],
  },
  "repdb:standing-cable-chest-press": {
    nameIt: "Distensioni ai cavi in piedi",
    nameEn: "Standing Cable Chest Press",
    searchAliases: ["cable chest press", "standing cable press", "chest press ai cavi", "stehendes Kabeldrücken", "press de pecho en polea de pie"],
    descriptionIt:
      "Spinta in avanti da in piedi con due cavi che allena petto, tricipiti e spalle chiedendo al core di stabilizzare il corpo.",
    descriptionEn:
      "A standing forward press with two cables that trains the chest, triceps and shoulders while the core stabilises the body.",
    instructionsIt: [
      "Regola le carrucole all'altezza del petto e afferra una maniglia per mano dando le spalle al cavo.",
      "Fai un passo avanti in posizione sfalsata con le mani ai lati del petto.",
      "Spingi le maniglie in avanti fino a distendere le braccia davanti al petto.",
      "Torna indietro lentamente fino a sentire l'allungamento del petto.",
    ],
    instructionsEn: [
      "Set the pulleys at chest height and take one handle in each hand, facing away from the machine.",
      "Step forward into a staggered stance with your hands beside your chest.",
      "Press the handles forward until your arms are straight in front of your chest.",
      "Return slowly until you feel the stretch in your chest.",
    ],
    tipsIt: [
      "Contrai addominali e glutei per non inarcare la schiena.",
      "Avvicina leggermente le mani alla fine della spinta.",
    ],
    tipsEn: [
      "Brace your abs and glutes so your back does not arch.",
      "Bring your hands slightly together at the end of the press.",
    ],
  },
  "repdb:pec-deck-fly": {
    nameIt: "Pectoral machine",
    nameEn: "Pec Deck Fly",
    searchAliases: ["pec deck", "butterfly", "peck deck", "Butterfly-Maschine", "contractor de pecho"],
    descriptionIt:
      "Croci alla macchina pec deck da seduti che isolano il petto lungo una traiettoria guidata e sicura.",
    descriptionEn:
      "Seated flyes on the pec deck machine that isolate the chest along a guided, safe path.",
    instructionsIt: [
      "Regola il sedile in modo che le maniglie siano all'altezza del petto.",
      "Siediti con la schiena contro lo schienale e afferra le maniglie con i gomiti appena piegati.",
      "Porta le braccia in avanti fino a far incontrare le maniglie davanti al petto.",
      "Stringi il petto per un istante e torna lentamente indietro.",
    ],
    instructionsEn: [
      "Adjust the seat so the handles are at chest height.",
      "Sit with your back against the pad and take the handles with softly bent elbows.",
      "Bring your arms forward until the handles meet in front of your chest.",
      "Squeeze your chest for a moment and return slowly.",
    ],
    tipsIt: [
      "Non lasciare che i pesi si appoggino tra una ripetizione e l'altra.",
      "Tieni le spalle basse e lontane dalle orecchie.",
    ],
    tipsEn: [
      "Do not let the weight stack rest between repetitions.",
      "Keep your shoulders down, away from your ears.",
    ],
  },
  "repdb:machine-chest-fly": {
    nameIt: "Croci alla macchina",
    nameEn: "Machine Chest Fly",
    searchAliases: ["chest fly machine", "seated machine fly", "croci alla chest fly", "Brust-Fliegende an der Maschine", "aperturas en máquina"],
    descriptionIt:
      "Croci da seduti su una macchina a braccia mobili che isola il petto con una traiettoria ad arco guidata.",
    descriptionEn:
      "Seated flyes on a moving-arm machine that isolate the chest along a guided arc.",
    instructionsIt: [
      "Regola il sedile e le leve in modo che le maniglie siano all'altezza del petto.",
      "Siediti con la schiena appoggiata e afferra le maniglie a braccia aperte.",
      "Chiudi le braccia davanti al petto mantenendo i gomiti leggermente piegati.",
      "Torna lentamente indietro fino a sentire l'allungamento del petto.",
    ],
    instructionsEn: [
      "Adjust the seat and arms so the handles are at chest height.",
      "Sit with your back supported and take the handles with your arms open.",
      "Close your arms in front of your chest keeping your elbows slightly bent.",
      "Return slowly until you feel the stretch in your chest.",
    ],
    tipsIt: [
      "Imposta la partenza in modo da non portare le spalle oltre un allungamento comodo.",
      "Espira mentre chiudi le braccia.",
    ],
    tipsEn: [
      "Set the start position so your shoulders never go past a comfortable stretch.",
      "Breathe out as you close your arms.",
    ],
  },
  "repdb:machine-chest-press": {
    nameIt: "Chest press alla macchina",
    nameEn: "Machine Chest Press",
    searchAliases: ["chest press", "seated chest press", "distensioni alla macchina", "Brustpresse", "press de pecho en máquina"],
    descriptionIt:
      "Distensione da seduti su una macchina guidata che allena petto, tricipiti e deltoidi anteriori in modo semplice e sicuro.",
    descriptionEn:
      "A seated press on a guided machine that trains the chest, triceps and front delts simply and safely.",
    instructionsIt: [
      "Regola il sedile in modo che le maniglie siano all'altezza della metà del petto.",
      "Siediti con la schiena contro lo schienale e afferra le maniglie.",
      "Spingi le maniglie in avanti fino a distendere le braccia senza bloccare i gomiti.",
      "Torna lentamente indietro fino a sentire l'allungamento del petto.",
    ],
    instructionsEn: [
      "Adjust the seat so the handles are level with mid-chest.",
      "Sit with your back against the pad and take the handles.",
      "Press the handles forward until your arms are straight without locking your elbows hard.",
      "Return slowly until you feel the stretch in your chest.",
    ],
    tipsIt: [
      "Tieni le scapole addotte contro lo schienale.",
      "È un buon esercizio per lavorare vicino al cedimento in sicurezza.",
    ],
    tipsEn: [
      "Keep your shoulder blades pulled back against the pad.",
      "A good exercise for working close to failure safely.",
    ],
  },
  "repdb:incline-machine-chest-press": {
    nameIt: "Chest press inclinata alla macchina",
    nameEn: "Incline Machine Chest Press",
    searchAliases: ["incline chest press machine", "incline machine press", "distensioni inclinate alla macchina", "Schrägbankpresse Maschine", "press inclinado en máquina"],
    descriptionIt:
      "Distensione inclinata su macchina guidata che enfatizza la parte alta del petto e i deltoidi anteriori.",
    descriptionEn:
      "An incline press on a guided machine that emphasises the upper chest and the front delts.",
    instructionsIt: [
      "Regola il sedile in modo che le maniglie partano all'altezza della parte alta del petto.",
      "Siediti con la schiena appoggiata e afferra le maniglie.",
      "Spingi verso l'alto e in avanti fino a distendere le braccia.",
      "Torna lentamente alla posizione di partenza.",
    ],
    instructionsEn: [
      "Adjust the seat so the handles start level with your upper chest.",
      "Sit with your back supported and take the handles.",
      "Press up and forward until your arms are straight.",
      "Return slowly to the start.",
    ],
    tipsIt: [
      "Non staccare la testa e le spalle dallo schienale.",
      "Controlla la discesa per almeno due secondi.",
    ],
    tipsEn: [
      "Keep your head and shoulders against the pad.",
      "Take at least two seconds on the way back.",
    ],
  },
  "repdb:smith-machine-bench-press": {
    nameIt: "Panca piana al multipower",
    nameEn: "Smith Machine Bench Press",
    searchAliases: ["smith bench press", "smith machine flat press", "panca al multipower", "Bankdrücken an der Multipresse", "press de banca en máquina smith"],
    descriptionIt:
      "Panca piana con il bilanciere guidato del multipower, che rende il movimento stabile e permette di spingere vicino al cedimento senza assistente.",
    descriptionEn:
      "A flat bench press on the Smith machine's guided bar, which stabilises the movement and allows pushing close to failure without a spotter.",
    instructionsIt: [
      "Posiziona la panca in modo che il bilanciere scenda sulla parte bassa del petto.",
      "Sdraiati, afferra il bilanciere poco più largo delle spalle e sgancialo ruotando i polsi.",
      "Abbassa il bilanciere con controllo fino a sfiorare il petto.",
      "Spingi fino a distendere le braccia.",
      "Al termine ruota i polsi per riagganciare il bilanciere ai ganci.",
    ],
    instructionsEn: [
      "Place the bench so the bar comes down to your lower chest.",
      "Lie back, grip the bar slightly wider than your shoulders and unhook it by rotating your wrists.",
      "Lower the bar under control until it almost touches your chest.",
      "Press until your arms are straight.",
      "At the end, rotate your wrists to hook the bar back on.",
    ],
    tipsIt: [
      "Regola le sicure appena sotto l'altezza del petto.",
      "La traiettoria è verticale: trova la posizione della panca che ti risulta naturale.",
    ],
    tipsEn: [
      "Set the safety stops just below chest height.",
      "The path is vertical: find the bench position that feels natural.",
    ],
  },
  "repdb:smith-machine-incline-bench-press": {
    nameIt: "Panca inclinata al multipower",
    nameEn: "Smith Machine Incline Bench Press",
    searchAliases: ["smith incline press", "incline smith press", "distensioni inclinate al multipower", "Schrägbankdrücken an der Multipresse", "press inclinado en máquina smith"],
    descriptionIt:
      "Distensione su panca inclinata con il bilanciere guidato del multipower per allenare la parte alta del petto in modo stabile.",
    descriptionEn:
      "An incline bench press with the Smith machine's guided bar to train the upper chest in a stable way.",
    instructionsIt: [
      "Regola la panca a 30-45 gradi in modo che il bilanciere scenda sulla parte alta del petto.",
      "Sdraiati, afferra il bilanciere e sgancialo ruotando i polsi.",
      "Abbassa il bilanciere con controllo fino a sfiorare la parte alta del petto.",
      "Spingi fino a distendere le braccia.",
      "Riaggancia il bilanciere ruotando i polsi a fine serie.",
    ],
    instructionsEn: [
      "Set the bench to 30-45 degrees so the bar comes down to your upper chest.",
      "Lie back, grip the bar and unhook it by rotating your wrists.",
      "Lower the bar under control until it almost touches your upper chest.",
      "Press until your arms are straight.",
      "Rotate your wrists to hook the bar at the end of the set.",
    ],
    tipsIt: [
      "Imposta le sicure prima di iniziare.",
      "Tieni i gomiti sotto il bilanciere nel punto più basso.",
    ],
    tipsEn: [
      "Set the safety stops before you begin.",
      "Keep your elbows under the bar at the bottom.",
    ],
  },
  "repdb:smith-machine-decline-bench-press": {
    nameIt: "Panca declinata al multipower",
    nameEn: "Smith Machine Decline Bench Press",
    searchAliases: ["smith decline press", "decline smith press", "distensioni declinate al multipower", "Negativbankdrücken an der Multipresse", "press declinado en máquina smith"],
    descriptionIt:
      "Distensione su panca declinata con il bilanciere guidato del multipower che lavora la parte bassa del petto senza bisogno di assistente.",
    descriptionEn:
      "A decline bench press with the Smith machine's guided bar that works the lower chest without needing a spotter.",
    instructionsIt: [
      "Posiziona la panca declinata in modo che il bilanciere scenda sulla parte bassa del petto.",
      "Blocca le gambe sotto i rulli, afferra il bilanciere e sgancialo ruotando i polsi.",
      "Abbassa il bilanciere con controllo fino a sfiorare il petto.",
      "Spingi fino a distendere le braccia.",
      "Riaggancia il bilanciere prima di sollevarti.",
    ],
    instructionsEn: [
      "Place the decline bench so the bar comes down to your lower chest.",
      "Hook your legs under the pads, grip the bar and unhook it by rotating your wrists.",
      "Lower the bar under control until it almost touches your chest.",
      "Press until your arms are straight.",
      "Hook the bar back on before sitting up.",
    ],
    tipsIt: [
      "Regola le sicure all'altezza del petto.",
      "Mantieni le scapole addotte per tutta la serie.",
    ],
    tipsEn: [
      "Set the safety stops at chest height.",
      "Keep your shoulder blades pulled back throughout the set.",
    ],
  },
  "repdb:incline-push-up": {
    nameIt: "Piegamenti inclinati",
    nameEn: "Incline Push-Up",
    searchAliases: ["hands-elevated push-up", "bench push-up", "flessioni con mani rialzate", "erhöhte Liegestütze", "flexiones inclinadas"],
    descriptionIt:
      "Piegamenti con le mani appoggiate su una panca o un rialzo, una versione più facile per imparare la tecnica e accumulare ripetizioni.",
    descriptionEn:
      "Push-ups with the hands on a bench or box, an easier version for learning the technique and building up repetitions.",
    instructionsIt: [
      "Appoggia le mani sul bordo di una panca poco più larghe delle spalle.",
      "Porta i piedi indietro finché il corpo forma una linea retta dalla testa ai talloni.",
      "Piega i gomiti e abbassa il petto verso la panca.",
      "Spingi per tornare a braccia tese, mantenendo il corpo rigido.",
    ],
    instructionsEn: [
      "Place your hands on the edge of a bench slightly wider than your shoulders.",
      "Walk your feet back until your body forms a straight line from head to heels.",
      "Bend your elbows and lower your chest towards the bench.",
      "Push back to straight arms, keeping your body rigid.",
    ],
    tipsIt: [
      "Più alto è l'appoggio, più l'esercizio è facile.",
      "Abbassa gradualmente l'appoggio per arrivare ai piegamenti a terra.",
    ],
    tipsEn: [
      "The higher the support, the easier the exercise.",
      "Lower the support gradually to progress to floor push-ups.",
    ],
  },
  "repdb:decline-push-up": {
    nameIt: "Piegamenti declinati",
    nameEn: "Decline Push-Up",
    searchAliases: ["feet-elevated push-up", "declined push-up", "flessioni con piedi rialzati", "Liegestütze mit erhöhten Füßen", "flexiones declinadas"],
    descriptionIt:
      "Piegamenti con i piedi su una panca che aumentano il carico e spostano il lavoro verso la parte alta del petto e le spalle.",
    descriptionEn:
      "Push-ups with the feet on a bench that increase the load and shift work towards the upper chest and shoulders.",
    instructionsIt: [
      "Appoggia le mani a terra poco più larghe delle spalle e i piedi su una panca.",
      "Contrai addominali e glutei in modo che il corpo formi una linea retta.",
      "Piega i gomiti e abbassa il petto verso il pavimento.",
      "Spingi per tornare a braccia tese senza lasciar cadere il bacino.",
    ],
    instructionsEn: [
      "Place your hands on the floor slightly wider than your shoulders and your feet on a bench.",
      "Brace your abs and glutes so your body forms a straight line.",
      "Bend your elbows and lower your chest towards the floor.",
      "Push back to straight arms without letting your hips sag.",
    ],
    tipsIt: [
      "Più alto è il rialzo, più il lavoro si sposta sulle spalle.",
      "Non lasciare che la testa cada in avanti.",
    ],
    tipsEn: [
      "The higher the feet, the more the work shifts to the shoulders.",
      "Do not let your head drop forward.",
    ],
  },
  "repdb:wide-grip-push-up": {
    nameIt: "Piegamenti presa larga",
    nameEn: "Wide-Grip Push-Up",
    searchAliases: ["wide push-up", "wide arm push-up", "flessioni larghe", "breite Liegestütze", "flexiones abiertas"],
    descriptionIt:
      "Piegamenti con le mani molto più larghe delle spalle che aumentano il lavoro del petto e riducono quello dei tricipiti.",
    descriptionEn:
      "Push-ups with the hands well wider than the shoulders that increase chest work and reduce triceps work.",
    instructionsIt: [
      "Appoggia le mani a terra circa una volta e mezza la larghezza delle spalle.",
      "Distendi le gambe e allinea testa, bacino e talloni.",
      "Abbassa il petto verso il pavimento lasciando aprire i gomiti in modo controllato.",
      "Spingi il pavimento per tornare a braccia tese.",
    ],
    instructionsEn: [
      "Place your hands on the floor about one and a half times shoulder width.",
      "Extend your legs and line up your head, hips and heels.",
      "Lower your chest towards the floor, letting your elbows open under control.",
      "Push the floor away to return to straight arms.",
    ],
    tipsIt: [
      "Non allargare troppo le mani se senti fastidio alle spalle.",
      "Ruota leggermente le dita verso l'esterno per comodità dei polsi.",
    ],
    tipsEn: [
      "Do not go too wide if your shoulders complain.",
      "Turn your fingers slightly out for comfortable wrists.",
    ],
  },
  "repdb:knee-push-up": {
    nameIt: "Piegamenti sulle ginocchia",
    nameEn: "Knee Push-Up",
    searchAliases: ["kneeling push-up", "modified push-up", "flessioni sulle ginocchia", "Knie-Liegestütze", "flexiones de rodillas"],
    descriptionIt:
      "Piegamenti con le ginocchia a terra che riducono il carico, utili per imparare il movimento corretto prima della versione completa.",
    descriptionEn:
      "Push-ups with the knees on the floor that reduce the load, useful for learning the movement before the full version.",
    instructionsIt: [
      "Appoggia mani e ginocchia a terra, mani poco più larghe delle spalle.",
      "Porta le mani avanti finché ginocchia, bacino e testa sono allineati.",
      "Piega i gomiti e abbassa il petto verso il pavimento.",
      "Spingi per tornare a braccia tese mantenendo la linea del corpo.",
    ],
    instructionsEn: [
      "Put your hands and knees on the floor, hands slightly wider than your shoulders.",
      "Walk your hands forward until your knees, hips and head line up.",
      "Bend your elbows and lower your chest towards the floor.",
      "Push back to straight arms while keeping your body line.",
    ],
    tipsIt: [
      "Non piegarti all'anca: il bacino resta in linea con busto e cosce.",
      "Metti un cuscino sotto le ginocchia se il pavimento è duro.",
    ],
    tipsEn: [
      "Do not bend at the hips: keep them in line with your torso and thighs.",
      "Put a cushion under your knees on a hard floor.",
    ],
  },
  "repdb:archer-push-up": {
    nameIt: "Piegamenti arciere",
    nameEn: "Archer Push-Up",
    searchAliases: ["archer push up", "side-to-side push-up", "flessioni arciere", "Bogenschützen-Liegestütze", "flexiones de arquero"],
    descriptionIt:
      "Piegamenti a mani molto larghe in cui il corpo scende verso un braccio mentre l'altro resta teso, un passo verso i piegamenti a un braccio.",
    descriptionEn:
      "Very wide push-ups in which the body lowers towards one arm while the other stays straight, a step towards one-arm push-ups.",
    instructionsIt: [
      "Appoggia le mani a terra molto larghe, con le dita rivolte in avanti o leggermente all'esterno.",
      "Distendi le gambe e allinea il corpo dalla testa ai talloni.",
      "Piega un gomito e sposta il peso verso quella mano, tenendo teso l'altro braccio.",
      "Spingi per tornare al centro e ripeti verso l'altro lato.",
    ],
    instructionsEn: [
      "Place your hands on the floor very wide, fingers forward or turned slightly out.",
      "Extend your legs and line up your body from head to heels.",
      "Bend one elbow and shift your weight towards that hand while keeping the other arm straight.",
      "Push back to the center and repeat towards the other side.",
    ],
    tipsIt: [
      "Allarga i piedi per avere più stabilità.",
      "Se è troppo difficile, eseguilo con le mani su una panca.",
    ],
    tipsEn: [
      "Widen your feet for more stability.",
      "If it is too hard, do it with your hands on a bench.",
    ],
  },
  "repdb:weighted-push-up": {
    nameIt: "Piegamenti zavorrati",
    nameEn: "Weighted Push-Up",
    searchAliases: ["plate push-up", "loaded push-up", "flessioni con disco", "Liegestütze mit Zusatzgewicht", "flexiones con lastre"],
    descriptionIt:
      "Piegamenti con un disco appoggiato sulla schiena per aumentare il carico quando le ripetizioni a corpo libero diventano troppe.",
    descriptionEn:
      "Push-ups with a plate resting on the back to add load once body-weight repetitions become too many.",
    instructionsIt: [
      "Mettiti in posizione di piegamento con le mani poco più larghe delle spalle.",
      "Fatti appoggiare un disco al centro della schiena, tra le scapole.",
      "Abbassa il petto verso il pavimento mantenendo il corpo rigido.",
      "Spingi per tornare a braccia tese senza far scivolare il disco.",
    ],
    instructionsEn: [
      "Get into the push-up position with your hands slightly wider than your shoulders.",
      "Have a partner place a plate in the middle of your back, between your shoulder blades.",
      "Lower your chest towards the floor while keeping your body rigid.",
      "Push back to straight arms without letting the plate slide.",
    ],
    tipsIt: [
      "Non posare il disco sulla zona lombare.",
      "In alternativa usa un giubbotto zavorrato o un elastico sulla schiena.",
    ],
    tipsEn: [
      "Do not rest the plate on your lower back.",
      "Alternatively use a weight vest or a band across your back.",
    ],
  },
  "repdb:ring-push-up": {
    nameIt: "Piegamenti agli anelli",
    nameEn: "Ring Push-Up",
    searchAliases: ["gymnastic ring push-up", "rings push up", "flessioni sugli anelli", "Liegestütze an den Ringen", "flexiones en anillas"],
    descriptionIt:
      "Piegamenti con le mani sugli anelli vicino al pavimento, che richiedono stabilità a spalle e core e permettono di scendere più in profondità.",
    descriptionEn:
      "Push-ups with the hands on rings close to the floor that demand shoulder and core stability and allow a deeper range.",
    instructionsIt: [
      "Regola gli anelli a pochi centimetri dal pavimento e afferrali.",
      "Distendi le braccia e porta i piedi indietro, con il corpo in linea retta.",
      "Abbassa il petto tra gli anelli tenendoli vicini al corpo.",
      "Spingi fino a distendere le braccia, ruotando leggermente i palmi in avanti in alto.",
    ],
    instructionsEn: [
      "Set the rings a few centimeters above the floor and hold them.",
      "Straighten your arms and walk your feet back, body in a straight line.",
      "Lower your chest between the rings, keeping them close to your body.",
      "Press until your arms are straight, turning your palms slightly forward at the top.",
    ],
    tipsIt: [
      "Non lasciare che gli anelli si allontanino lateralmente.",
      "Più gli anelli sono alti, più l'esercizio è facile.",
    ],
    tipsEn: [
      "Do not let the rings drift out to the sides.",
      "The higher the rings, the easier the exercise.",
    ],
  },
  "repdb:suspension-push-up": {
    nameIt: "Piegamenti al TRX",
    nameEn: "Suspension Trainer Push-Up",
    searchAliases: ["TRX push-up", "suspension push-up", "flessioni in sospensione", "Schlingentrainer-Liegestütze", "flexiones en suspensión"],
    descriptionIt:
      "Piegamenti con le mani nelle maniglie dell'allenatore in sospensione, che rendono la spinta instabile e impegnano molto il core.",
    descriptionEn:
      "Push-ups with the hands in the suspension trainer's handles, making the press unstable and working the core hard.",
    instructionsIt: [
      "Regola le cinghie a media lunghezza e afferra le maniglie dando le spalle all'ancoraggio.",
      "Inclinati in avanti a braccia tese, con il corpo in linea retta.",
      "Piega i gomiti e abbassa il petto tra le maniglie.",
      "Spingi per tornare a braccia tese tenendo le maniglie ferme.",
    ],
    instructionsEn: [
      "Set the straps to mid length and take the handles facing away from the anchor.",
      "Lean forward on straight arms with your body in a straight line.",
      "Bend your elbows and lower your chest between the handles.",
      "Press back to straight arms keeping the handles steady.",
    ],
    tipsIt: [
      "Più sei inclinato, più l'esercizio è difficile.",
      "Contrai glutei e addominali per non cedere con il bacino.",
    ],
    tipsEn: [
      "The more you lean, the harder it gets.",
      "Squeeze your glutes and abs so your hips do not sag.",
    ],
  },
  "repdb:chest-dip": {
    nameIt: "Dip alle parallele per il petto",
    nameEn: "Chest Dip",
    searchAliases: ["dips", "parallel bar dip", "dip petto", "Brust-Dips", "fondos en paralelas"],
    descriptionIt:
      "Piegamenti alle parallele con il busto inclinato in avanti che allenano soprattutto la parte bassa del petto, oltre a tricipiti e spalle.",
    descriptionEn:
      "Dips on parallel bars with the torso leaning forward that mainly train the lower chest along with the triceps and shoulders.",
    instructionsIt: [
      "Afferra le parallele e sollevati a braccia tese.",
      "Inclina il busto in avanti e piega leggermente le ginocchia.",
      "Piega i gomiti e scendi finché le spalle sono appena sotto i gomiti.",
      "Spingi per tornare a braccia tese mantenendo l'inclinazione del busto.",
    ],
    instructionsEn: [
      "Grip the parallel bars and lift yourself to straight arms.",
      "Lean your torso forward and bend your knees slightly.",
      "Bend your elbows and descend until your shoulders are just below your elbows.",
      "Press back to straight arms while keeping your forward lean.",
    ],
    tipsIt: [
      "Non scendere oltre il punto in cui le spalle restano comode.",
      "Se non riesci a completare le ripetizioni usa la macchina per dip o un elastico.",
    ],
    tipsEn: [
      "Do not go lower than your shoulders stay comfortable.",
      "If you cannot complete the repetitions, use the dip machine or a band.",
    ],
  },
  "repdb:weighted-chest-dip": {
    nameIt: "Dip zavorrati per il petto",
    nameEn: "Weighted Chest Dip",
    searchAliases: ["weighted dips", "belt dip", "dip con zavorra", "Dips mit Zusatzgewicht", "fondos lastrados"],
    descriptionIt:
      "Dip alle parallele con un disco o un manubrio appeso a una cintura, per allenare il petto con carichi progressivi.",
    descriptionEn:
      "Parallel-bar dips with a plate or dumbbell hung from a belt to train the chest with progressive loads.",
    instructionsIt: [
      "Aggancia il sovraccarico alla cintura da zavorra e afferra le parallele.",
      "Sollevati a braccia tese, inclina il busto in avanti e lascia pendere il peso tra le gambe.",
      "Scendi con controllo finché le spalle sono appena sotto i gomiti.",
      "Spingi per tornare a braccia tese.",
    ],
    instructionsEn: [
      "Hook the load to a dipping belt and grip the parallel bars.",
      "Lift yourself to straight arms, lean forward and let the weight hang between your legs.",
      "Descend under control until your shoulders are just below your elbows.",
      "Press back to straight arms.",
    ],
    tipsIt: [
      "Aggiungi zavorra solo quando esegui almeno 10-12 dip puliti a corpo libero.",
      "Evita di far oscillare il peso.",
    ],
    tipsEn: [
      "Add weight only once you can do at least 10-12 clean body-weight dips.",
      "Do not let the weight swing.",
    ],
  },
  "repdb:svend-press": {
    nameIt: "Svend press con disco",
    nameEn: "Svend Press",
    searchAliases: ["plate press", "plate squeeze press", "spinta con disco", "Svend-Drücken", "press con disco"],
    descriptionIt:
      "Spinta in avanti da in piedi con un disco stretto tra i palmi, che mantiene il petto contratto per tutta la ripetizione.",
    descriptionEn:
      "A standing forward press with a plate squeezed between the palms that keeps the chest contracted throughout the repetition.",
    instructionsIt: [
      "In piedi, stringi un disco tra i palmi all'altezza del petto.",
      "Premi con forza le mani l'una contro l'altra.",
      "Spingi il disco in avanti fino a distendere le braccia continuando a stringerlo.",
      "Riportalo al petto lentamente senza allentare la pressione.",
    ],
    instructionsEn: [
      "Standing, squeeze a plate between your palms at chest height.",
      "Press your hands hard against each other.",
      "Push the plate forward until your arms are straight while still squeezing.",
      "Bring it back to your chest slowly without easing the pressure.",
    ],
    tipsIt: [
      "Bastano dischi leggeri: conta la compressione.",
      "Tieni le spalle basse e il busto fermo.",
    ],
    tipsEn: [
      "Light plates are enough: the squeeze is what counts.",
      "Keep your shoulders down and your torso still.",
    ],
  },
  "repdb:kettlebell-floor-press": {
    nameIt: "Floor press con kettlebell",
    nameEn: "Kettlebell Floor Press",
    searchAliases: ["KB floor press", "distensioni a terra con kettlebell", "Kettlebell-Bodendrücken", "press en el suelo con pesa rusa"],
    descriptionIt:
      "Distensione da sdraiati a terra con uno o due kettlebell, il cui peso dietro il polso chiede più stabilità alla spalla.",
    descriptionEn:
      "A press lying on the floor with one or two kettlebells, whose weight behind the wrist demands more shoulder stability.",
    instructionsIt: [
      "Sdraiati a terra con le ginocchia piegate e il kettlebell appoggiato sull'avambraccio, vicino al petto.",
      "Tieni il polso dritto e il gomito a terra a circa 45 gradi dal busto.",
      "Spingi il kettlebell verso l'alto fino a distendere il braccio.",
      "Abbassalo con controllo finché il gomito tocca il pavimento.",
    ],
    instructionsEn: [
      "Lie on the floor with bent knees and the kettlebell resting on your forearm near your chest.",
      "Keep your wrist straight and your elbow on the floor about 45 degrees from your torso.",
      "Press the kettlebell up until your arm is straight.",
      "Lower it under control until your elbow touches the floor.",
    ],
    tipsIt: [
      "Per prendere e posare il kettlebell rotola sul fianco tenendolo con due mani.",
      "Non lasciare che il polso si pieghi all'indietro.",
    ],
    tipsEn: [
      "Roll onto your side and use both hands to pick up and set down the kettlebell.",
      "Do not let your wrist bend back.",
    ],
  },
  "repdb:band-chest-press": {
    nameIt: "Distensioni con elastico",
    nameEn: "Band Chest Press",
    searchAliases: ["resistance band chest press", "band press", "chest press con elastico", "Brustdrücken mit Band", "press de pecho con banda"],
    descriptionIt:
      "Spinta in avanti con un elastico ancorato dietro di sé, un'alternativa portatile alle distensioni per petto e tricipiti.",
    descriptionEn:
      "A forward press against a band anchored behind you, a portable alternative to chest presses for the chest and triceps.",
    instructionsIt: [
      "Ancora l'elastico all'altezza del petto e afferra le estremità dando le spalle all'ancoraggio.",
      "Fai un passo avanti fino a mettere l'elastico in tensione, con le mani ai lati del petto.",
      "Spingi le mani in avanti fino a distendere le braccia.",
      "Torna indietro lentamente senza lasciare che l'elastico ti tiri.",
    ],
    instructionsEn: [
      "Anchor the band at chest height and take the ends facing away from the anchor.",
      "Step forward until the band is taut, hands beside your chest.",
      "Press your hands forward until your arms are straight.",
      "Return slowly without letting the band pull you back.",
    ],
    tipsIt: [
      "Allontanati dall'ancoraggio per aumentare la resistenza.",
      "Tieni il busto fermo e gli addominali contratti.",
    ],
    tipsEn: [
      "Step further from the anchor for more resistance.",
      "Keep your torso still and your abs braced.",
    ],
  },
  "repdb:band-chest-fly": {
    nameIt: "Croci con elastico",
    nameEn: "Band Chest Fly",
    searchAliases: ["resistance band fly", "band fly", "aperture con elastico", "Fliegende mit Band", "aperturas con banda"],
    descriptionIt:
      "Croci da in piedi con un elastico ancorato dietro di sé che isolano il petto con una resistenza che cresce verso la chiusura.",
    descriptionEn:
      "Standing flyes against a band anchored behind you that isolate the chest with resistance rising towards the close.",
    instructionsIt: [
      "Ancora l'elastico all'altezza del petto e afferra le estremità dando le spalle all'ancoraggio.",
      "Apri le braccia di lato con i gomiti appena piegati e l'elastico in tensione.",
      "Porta le mani davanti al petto ad arco fino a farle incontrare.",
      "Torna lentamente ad aprire le braccia.",
    ],
    instructionsEn: [
      "Anchor the band at chest height and take the ends facing away from the anchor.",
      "Open your arms to the sides with softly bent elbows and the band taut.",
      "Bring your hands in front of your chest in an arc until they meet.",
      "Open your arms slowly again.",
    ],
    tipsIt: [
      "Mantieni costante l'angolo dei gomiti.",
      "Stringi il petto per un secondo a braccia chiuse.",
    ],
    tipsEn: [
      "Keep your elbow angle constant.",
      "Squeeze your chest for a second with your arms closed.",
    ],
  },
  "repdb:medicine-ball-chest-pass": {
    nameIt: "Lancio della palla medica dal petto",
    nameEn: "Medicine Ball Chest Pass",
    searchAliases: ["med ball chest pass", "chest throw", "passaggio al petto con palla medica", "Medizinball-Brustpass", "pase de pecho con balón medicinal"],
    descriptionIt:
      "Lancio esplosivo della palla medica dal petto contro un muro o a un compagno, per sviluppare la potenza di spinta.",
    descriptionEn:
      "An explosive throw of a medicine ball from the chest against a wall or to a partner to develop pushing power.",
    instructionsIt: [
      "Mettiti di fronte a un muro solido a circa due metri, piedi alla larghezza delle spalle.",
      "Tieni la palla medica al petto con entrambe le mani e i gomiti piegati.",
      "Spingi la palla in avanti con forza distendendo le braccia.",
      "Riprendi la palla al rimbalzo assorbendo con le braccia e ripeti.",
    ],
    instructionsEn: [
      "Face a solid wall about two meters away, feet shoulder-width apart.",
      "Hold the medicine ball at your chest with both hands and elbows bent.",
      "Throw the ball forward hard by straightening your arms.",
      "Catch the ball on the rebound, absorbing with your arms, and repeat.",
    ],
    tipsIt: [
      "Ogni lancio deve essere il più veloce possibile: interrompi la serie quando rallenti.",
      "Usa una palla che rimbalza e un muro adatto.",
    ],
    tipsEn: [
      "Every throw should be as fast as possible: stop the set when you slow down.",
      "Use a ball that bounces and a suitable wall.",
    ],
  },
  "repdb:scapular-push-up": {
    nameIt: "Piegamenti scapolari",
    nameEn: "Scapular Push-Up",
    searchAliases: ["scap push-up", "push-up plus", "protrazione scapolare", "Schulterblatt-Liegestütze", "flexiones escapulares"],
    descriptionIt:
      "Movimento in posizione di piegamento in cui solo le scapole si avvicinano e si allontanano, per rinforzare il serrato anteriore e la stabilità della spalla.",
    descriptionEn:
      "A movement in the push-up position in which only the shoulder blades move together and apart, strengthening the serratus and shoulder stability.",
    instructionsIt: [
      "Mettiti in posizione di piegamento a braccia tese.",
      "Senza piegare i gomiti, lascia scendere il petto avvicinando le scapole.",
      "Spingi il pavimento lontano da te allontanando le scapole e arrotondando leggermente la parte alta della schiena.",
      "Ripeti lentamente mantenendo il corpo allineato.",
    ],
    instructionsEn: [
      "Get into the push-up position with straight arms.",
      "Without bending your elbows, let your chest sink as your shoulder blades come together.",
      "Push the floor away, spreading your shoulder blades and rounding your upper back slightly.",
      "Repeat slowly while keeping your body aligned.",
    ],
    tipsIt: [
      "L'escursione è piccola: i gomiti restano sempre tesi.",
      "Puoi eseguirlo sulle ginocchia o con le mani al muro.",
    ],
    tipsEn: [
      "The range is small: your elbows stay straight throughout.",
      "You can do it on your knees or with your hands on a wall.",
    ],
  },
  "repdb:clap-push-up": {
    nameIt: "Piegamenti con battuta di mani",
    nameEn: "Clap Push-Up",
    searchAliases: ["plyo push-up", "plyometric push-up", "flessioni esplosive", "Klatsch-Liegestütze", "flexiones con palmada"],
    descriptionIt:
      "Piegamenti esplosivi in cui le mani si staccano da terra e battono prima dell'atterraggio, per sviluppare la potenza della spinta.",
    descriptionEn:
      "Explosive push-ups in which the hands leave the floor and clap before landing, developing pushing power.",
    instructionsIt: [
      "Mettiti in posizione di piegamento con le mani poco più larghe delle spalle.",
      "Abbassa il petto verso il pavimento con controllo.",
      "Spingi con forza in modo che le mani si stacchino da terra.",
      "Batti le mani rapidamente e riportale sotto le spalle.",
      "Atterra con i gomiti morbidi e passa subito alla ripetizione successiva.",
    ],
    instructionsEn: [
      "Get into the push-up position with your hands slightly wider than your shoulders.",
      "Lower your chest towards the floor under control.",
      "Push hard so your hands leave the floor.",
      "Clap quickly and bring your hands back under your shoulders.",
      "Land with soft elbows and go straight into the next repetition.",
    ],
    tipsIt: [
      "Padroneggia prima i piegamenti classici con buona tecnica.",
      "Fai serie brevi e di qualità: fermati quando la spinta perde esplosività.",
      "Per iniziare, stacca solo le mani senza battere.",
    ],
    tipsEn: [
      "Master regular push-ups with good form first.",
      "Keep sets short and crisp: stop when the push loses its snap.",
      "To start, just lift your hands without clapping.",
    ],
  },
  "repdb:doorway-chest-stretch": {
    nameIt: "Allungamento del petto sulla porta",
    nameEn: "Doorway Chest Stretch",
    searchAliases: ["door frame pec stretch", "doorway pec stretch", "stretching pettorali alla porta", "Brustdehnung im Türrahmen", "estiramiento de pecho en el marco de la puerta"],
    descriptionIt:
      "Allungamento statico dei pettorali con gli avambracci appoggiati allo stipite di una porta e il corpo che avanza piano.",
    descriptionEn:
      "A static stretch of the pecs with the forearms on a door frame and the body easing forward.",
    instructionsIt: [
      "Mettiti in una porta e appoggia gli avambracci agli stipiti, gomiti all'altezza delle spalle.",
      "Fai un piccolo passo avanti con un piede.",
      "Sposta lentamente il peso in avanti finché senti l'allungamento del petto.",
      "Mantieni la posizione per 20-30 secondi respirando con calma.",
    ],
    instructionsEn: [
      "Stand in a doorway and rest your forearms on the frame, elbows at shoulder height.",
      "Take a small step forward with one foot.",
      "Shift your weight slowly forward until you feel the stretch across your chest.",
      "Hold for 20-30 seconds, breathing calmly.",
    ],
    tipsIt: [
      "Non inarcare la zona lombare: contrai leggermente gli addominali.",
      "Alzando o abbassando i gomiti allunghi fibre diverse del petto.",
    ],
    tipsEn: [
      "Do not arch your lower back: brace your abs lightly.",
      "Raising or lowering the elbows stretches different parts of the chest.",
    ],
  },
  "repdb:behind-back-chest-stretch": {
    nameIt: "Allungamento del petto con mani dietro la schiena",
    nameEn: "Behind-the-Back Chest Stretch",
    searchAliases: ["clasped hands chest stretch", "chest opener", "apertura del petto", "Brustdehnung mit verschränkten Händen", "estiramiento de pecho con manos atrás"],
    descriptionIt:
      "Allungamento in piedi con le mani intrecciate dietro la schiena che apre petto e spalle anteriori.",
    descriptionEn:
      "A standing stretch with the hands clasped behind the back that opens the chest and the front of the shoulders.",
    instructionsIt: [
      "In piedi, intreccia le dita dietro la schiena con i palmi rivolti verso di te.",
      "Distendi le braccia e porta le scapole l'una verso l'altra.",
      "Solleva lentamente le mani allontanandole dalla schiena finché senti l'allungamento.",
      "Mantieni per 20-30 secondi tenendo il petto alto.",
    ],
    instructionsEn: [
      "Standing, clasp your fingers behind your back with your palms facing you.",
      "Straighten your arms and draw your shoulder blades together.",
      "Lift your hands slowly away from your back until you feel the stretch.",
      "Hold for 20-30 seconds with your chest high.",
    ],
    tipsIt: [
      "Non piegarti in avanti con il busto.",
      "Se non riesci a intrecciare le dita, tieni un asciugamano tra le mani.",
    ],
    tipsEn: [
      "Do not bend forward at the waist.",
      "If you cannot clasp your fingers, hold a towel between your hands.",
    ],
  },
  "repdb:stability-ball-chest-stretch": {
    nameIt: "Allungamento del petto sulla fitball",
    nameEn: "Stability Ball Chest Stretch",
    searchAliases: ["swiss ball pec stretch", "kneeling ball chest stretch", "stretching petto con palla", "Brustdehnung am Gymnastikball", "estiramiento de pecho con pelota suiza"],
    descriptionIt:
      "Allungamento in ginocchio con un braccio appoggiato di lato su una fitball, che allunga il petto e la parte anteriore della spalla un lato alla volta.",
    descriptionEn:
      "A kneeling stretch with one arm resting sideways on a stability ball that lengthens the chest and front shoulder one side at a time.",
    instructionsIt: [
      "Inginocchiati accanto a una fitball e appoggia sopra l'avambraccio, gomito all'altezza della spalla.",
      "Appoggia l'altra mano a terra davanti a te.",
      "Lascia scendere lentamente il petto verso il pavimento finché senti l'allungamento.",
      "Mantieni per 20-30 secondi e cambia lato.",
    ],
    instructionsEn: [
      "Kneel beside a stability ball and rest your forearm on it, elbow at shoulder height.",
      "Place your other hand on the floor in front of you.",
      "Let your chest sink slowly towards the floor until you feel the stretch.",
      "Hold for 20-30 seconds and switch sides.",
    ],
    tipsIt: [
      "Fai rotolare la palla un po' più avanti per aumentare l'allungamento.",
      "Respira lentamente e non forzare oltre un fastidio leggero.",
    ],
    tipsEn: [
      "Roll the ball a little further forward to deepen the stretch.",
      "Breathe slowly and do not push past mild discomfort.",
    ],
  },
  "repdb:landmine-chest-press": {
    nameIt: "Distensioni per il petto al landmine",
    nameEn: "Landmine Chest Press",
    searchAliases: ["landmine squeeze press", "two-hand landmine press", "spinta al landmine", "Landmine-Brustdrücken", "press de pecho con mina terrestre"],
    descriptionIt:
      "Spinta in avanti e in alto dell'estremità di un bilanciere ancorato a terra, tenuta con due mani davanti al petto, per la parte alta del petto.",
    descriptionEn:
      "A forward and upward press of the end of a floor-anchored barbell held with both hands in front of the chest, for the upper chest.",
    instructionsIt: [
      "Inserisci un'estremità del bilanciere nel landmine e carica l'altra.",
      "In piedi o in ginocchio, tieni l'estremità libera con le mani unite davanti al petto.",
      "Spingi il bilanciere in avanti e in alto fino a distendere le braccia, stringendo le mani.",
      "Riporta il bilanciere al petto con controllo.",
    ],
    instructionsEn: [
      "Set one end of the barbell in the landmine and load the other.",
      "Standing or kneeling, hold the free end with your hands together in front of your chest.",
      "Press the bar forward and up until your arms are straight, squeezing your hands together.",
      "Bring the bar back to your chest under control.",
    ],
    tipsIt: [
      "Contrai glutei e addominali per non inarcare la schiena.",
      "La traiettoria inclinata è comoda per chi ha spalle sensibili.",
    ],
    tipsEn: [
      "Brace your glutes and abs so your back does not arch.",
      "The angled path suits sensitive shoulders.",
    ],
  },
  "repdb:spoto-press": {
    nameIt: "Spoto press",
    nameEn: "Spoto Press",
    searchAliases: ["spoto bench press", "pause above chest bench", "panca con fermo sopra il petto", "Spoto-Bankdrücken", "press spoto"],
    descriptionIt:
      "Panca piana con bilanciere fermato a pochi centimetri dal petto senza toccarlo, per rinforzare il controllo e la spinta dal punto basso.",
    descriptionEn:
      "A barbell bench press paused a few centimeters above the chest without touching it, strengthening control and the drive from the bottom.",
    instructionsIt: [
      "Preparati come per la panca piana, con scapole addotte e piedi piantati.",
      "Stacca il bilanciere e abbassalo lentamente verso il petto.",
      "Fermalo a 2-3 centimetri dal petto per uno o due secondi.",
      "Spingi con decisione fino a distendere le braccia.",
    ],
    instructionsEn: [
      "Set up as for the bench press, shoulder blades back and feet planted.",
      "Unrack the bar and lower it slowly towards your chest.",
      "Stop it 2-3 centimeters above your chest for one or two seconds.",
      "Press forcefully until your arms are straight.",
    ],
    tipsIt: [
      "Mantieni la tensione di tutto il corpo durante il fermo.",
      "Usa un carico inferiore rispetto alla panca piana classica.",
    ],
    tipsEn: [
      "Keep your whole body tight during the pause.",
      "Use less weight than for the regular bench press.",
    ],
  },
  "repdb:pin-press": {
    nameIt: "Pin press su panca",
    nameEn: "Pin Press",
    searchAliases: ["bench pin press", "dead bench", "panca dalle sicure", "Bankdrücken aus den Sicherungen", "press desde pines"],
    descriptionIt:
      "Panca piana che parte da fermo dalle sicure del rack a un'altezza scelta, per rafforzare un tratto preciso della spinta.",
    descriptionEn:
      "A bench press that starts from a dead stop on the rack's safety pins at a chosen height to strengthen one part of the press.",
    instructionsIt: [
      "Regola le sicure del rack all'altezza in cui vuoi far partire la spinta.",
      "Sdraiati sotto il bilanciere appoggiato sulle sicure e afferralo come per la panca.",
      "Contrai tutto il corpo e spingi il bilanciere fino a distendere le braccia.",
      "Riabbassalo con controllo fino ad appoggiarlo di nuovo sulle sicure.",
      "Fai una breve pausa senza rilassarti e ripeti.",
    ],
    instructionsEn: [
      "Set the rack's safety pins at the height where you want the press to start.",
      "Lie under the bar resting on the pins and grip it as for the bench press.",
      "Tighten your whole body and press the bar until your arms are straight.",
      "Lower it under control until it rests on the pins again.",
      "Pause briefly without relaxing and repeat.",
    ],
    tipsIt: [
      "Scegli l'altezza in base al punto in cui la tua panca rallenta.",
      "Non far sbattere il bilanciere sulle sicure.",
    ],
    tipsEn: [
      "Choose the height where your bench press usually slows down.",
      "Do not slam the bar onto the pins.",
    ],
  },
  "repdb:larsen-press": {
    nameIt: "Larsen press",
    nameEn: "Larsen Press",
    searchAliases: ["legs-up bench press", "no leg drive bench", "panca senza spinta delle gambe", "Larsen-Bankdrücken", "press larsen"],
    descriptionIt:
      "Panca piana con le gambe distese e sollevate o appoggiate senza spinta, che toglie l'aiuto delle gambe e costringe petto e core a stabilizzare.",
    descriptionEn:
      "A bench press with the legs extended and off the floor, removing leg drive so the chest and core must stabilise.",
    instructionsIt: [
      "Sdraiati sulla panca e distendi le gambe in avanti, con i talloni sollevati da terra.",
      "Afferra il bilanciere, stringi le scapole e staccalo.",
      "Abbassalo lentamente fino a sfiorare la parte bassa del petto.",
      "Spingi fino a distendere le braccia senza far oscillare il corpo.",
    ],
    instructionsEn: [
      "Lie on the bench and extend your legs forward with your heels off the floor.",
      "Grip the bar, squeeze your shoulder blades and unrack it.",
      "Lower it slowly until it touches your lower chest.",
      "Press until your arms are straight without letting your body wobble.",
    ],
    tipsIt: [
      "Usa un carico nettamente inferiore a quello della panca classica.",
      "Fatti assistere: la posizione è meno stabile.",
    ],
    tipsEn: [
      "Use clearly less weight than for the regular bench press.",
      "Use a spotter: the position is less stable.",
    ],
  },
  "repdb:stability-ball-dumbbell-bench-press": {
    nameIt: "Distensioni con manubri sulla fitball",
    nameEn: "Stability Ball Dumbbell Press",
    searchAliases: ["swiss ball dumbbell press", "ball chest press", "panca su fitball", "Kurzhanteldrücken auf dem Gymnastikball", "press con mancuernas en pelota suiza"],
    descriptionIt:
      "Distensione con manubri con la parte alta della schiena appoggiata su una fitball, che aggiunge lavoro di glutei e core alla spinta del petto.",
    descriptionEn:
      "A dumbbell press with the upper back on a stability ball that adds glute and core work to the chest press.",
    instructionsIt: [
      "Siediti sulla fitball con i manubri sulle cosce e cammina in avanti finché spalle e testa sono appoggiate sulla palla.",
      "Solleva il bacino finché ginocchia, anche e spalle sono allineate.",
      "Spingi i manubri sopra il petto fino a distendere le braccia.",
      "Abbassali lentamente ai lati del petto mantenendo il bacino alto.",
    ],
    instructionsEn: [
      "Sit on the ball with the dumbbells on your thighs and walk forward until your shoulders and head rest on the ball.",
      "Lift your hips until your knees, hips and shoulders line up.",
      "Press the dumbbells above your chest until your arms are straight.",
      "Lower them slowly beside your chest while keeping your hips up.",
    ],
    tipsIt: [
      "Tieni i piedi alla larghezza dei fianchi o più larghi per stabilità.",
      "Usa manubri più leggeri di quelli della panca.",
    ],
    tipsEn: [
      "Keep your feet hip-width or wider for stability.",
      "Use lighter dumbbells than on a bench.",
    ],
  },
  "repdb:incline-dumbbell-squeeze-press": {
    nameIt: "Squeeze press inclinata con manubri",
    nameEn: "Incline Dumbbell Squeeze Press",
    searchAliases: ["incline hex press", "incline crush press", "distensioni inclinate con manubri uniti", "Schrägbank-Hex-Press", "press de compresión inclinado"],
    descriptionIt:
      "Distensione su panca inclinata con i manubri premuti tra loro, che tiene sotto tensione la parte alta del petto per tutta la ripetizione.",
    descriptionEn:
      "An incline press with the dumbbells pressed together that keeps the upper chest under tension through the repetition.",
    instructionsIt: [
      "Regola lo schienale a 30-45 gradi e sdraiati con i manubri uniti sopra il petto.",
      "Premi i manubri l'uno contro l'altro con i palmi affrontati.",
      "Abbassali insieme fino a sfiorare la parte alta del petto.",
      "Distendi le braccia mantenendo la pressione tra i manubri.",
    ],
    instructionsEn: [
      "Set the backrest to 30-45 degrees and lie back with the dumbbells together above your chest.",
      "Press the dumbbells against each other with palms facing.",
      "Lower them together until they almost touch your upper chest.",
      "Straighten your arms while keeping the pressure between the dumbbells.",
    ],
    tipsIt: [
      "Non lasciare che i manubri si separino durante la discesa.",
      "Espira mentre spingi.",
    ],
    tipsEn: [
      "Do not let the dumbbells separate on the way down.",
      "Breathe out as you press.",
    ],
  },
  "repdb:barbell-pullover": {
    nameIt: "Pullover con bilanciere",
    nameEn: "Barbell Pullover",
    searchAliases: ["bent-arm barbell pullover", "EZ bar pullover", "pullover al bilanciere", "Langhantel-Überzüge", "pullover con barra"],
    descriptionIt:
      "Pullover da sdraiati su panca con un bilanciere leggero, che allunga e allena petto e gran dorsale con un movimento ad arco.",
    descriptionEn:
      "A pullover lying on a bench with a light barbell that stretches and trains the chest and lats through an arc.",
    instructionsIt: [
      "Sdraiati sulla panca con la testa vicino al bordo e tieni il bilanciere sopra il petto con presa alla larghezza delle spalle.",
      "Piega leggermente i gomiti e contrai gli addominali.",
      "Porta il bilanciere dietro la testa ad arco finché senti l'allungamento di petto e dorsali.",
      "Riporta il bilanciere sopra il petto seguendo lo stesso arco.",
    ],
    instructionsEn: [
      "Lie on the bench with your head near the end and hold the bar above your chest, hands shoulder-width apart.",
      "Bend your elbows slightly and brace your abs.",
      "Take the bar behind your head in an arc until you feel the stretch in your chest and lats.",
      "Bring the bar back over your chest along the same arc.",
    ],
    tipsIt: [
      "Usa un carico leggero: la leva è lunga e le spalle sono in allungamento.",
      "Non inarcare la zona lombare.",
    ],
    tipsEn: [
      "Use a light load: the lever is long and the shoulders are stretched.",
      "Do not arch your lower back.",
    ],
  },
  "repdb:single-arm-cable-chest-press": {
    nameIt: "Distensioni al cavo a un braccio",
    nameEn: "Single-Arm Cable Chest Press",
    searchAliases: ["one-arm cable press", "unilateral cable press", "chest press al cavo singolo", "einarmiges Kabeldrücken", "press de pecho en polea a una mano"],
    descriptionIt:
      "Spinta in avanti con un braccio al cavo, che allena un lato del petto alla volta e chiede al core di contrastare la rotazione.",
    descriptionEn:
      "A one-arm forward press on a cable that trains one side of the chest at a time while the core resists rotation.",
    instructionsIt: [
      "Regola la carrucola all'altezza del petto e afferra la maniglia dando le spalle al cavo.",
      "Mettiti in posizione sfalsata con la mano a lato del petto.",
      "Spingi la maniglia in avanti fino a distendere il braccio senza ruotare il busto.",
      "Torna indietro lentamente e cambia lato a fine serie.",
    ],
    instructionsEn: [
      "Set the pulley at chest height and take the handle facing away from the machine.",
      "Take a staggered stance with your hand beside your chest.",
      "Press the handle forward until your arm is straight without rotating your torso.",
      "Return slowly and switch sides at the end of the set.",
    ],
    tipsIt: [
      "Metti avanti il piede opposto al braccio che spinge.",
      "Tieni i fianchi rivolti in avanti.",
    ],
    tipsEn: [
      "Put the foot opposite the pressing arm forward.",
      "Keep your hips facing forward.",
    ],
  },
  "repdb:decline-machine-chest-press": {
    nameIt: "Chest press declinata alla macchina",
    nameEn: "Decline Machine Chest Press",
    searchAliases: ["decline chest press machine", "decline press machine", "distensioni declinate alla macchina", "Negativ-Brustpresse", "press declinado en máquina"],
    descriptionIt:
      "Distensione su una macchina con traiettoria declinata che concentra il lavoro sulla parte bassa del petto.",
    descriptionEn:
      "A press on a machine with a declined path that focuses on the lower chest.",
    instructionsIt: [
      "Regola il sedile in modo che le maniglie siano all'altezza della parte bassa del petto.",
      "Siediti con la schiena appoggiata e afferra le maniglie.",
      "Spingi in avanti e verso il basso fino a distendere le braccia.",
      "Torna lentamente indietro fino a sentire l'allungamento del petto.",
    ],
    instructionsEn: [
      "Adjust the seat so the handles are level with your lower chest.",
      "Sit with your back supported and take the handles.",
      "Press forward and down until your arms are straight.",
      "Return slowly until you feel the stretch in your chest.",
    ],
    tipsIt: [
      "Tieni le scapole addotte contro lo schienale.",
      "Espira durante la spinta.",
    ],
    tipsEn: [
      "Keep your shoulder blades pulled back against the pad.",
      "Breathe out as you press.",
    ],
  },
  "repdb:dumbbell-floor-fly": {
    nameIt: "Croci a terra con manubri",
    nameEn: "Dumbbell Floor Fly",
    searchAliases: ["floor fly", "floor dumbbell flyes", "croci sul pavimento", "Kurzhantel-Fliegende am Boden", "aperturas en el suelo"],
    descriptionIt:
      "Croci con manubri da sdraiati a terra, dove il pavimento limita la discesa e protegge le spalle.",
    descriptionEn:
      "Dumbbell flyes lying on the floor, where the floor limits the descent and protects the shoulders.",
    instructionsIt: [
      "Sdraiati a terra con le ginocchia piegate e i manubri sopra il petto, palmi affrontati.",
      "Piega leggermente i gomiti.",
      "Apri le braccia ad arco finché la parte posteriore delle braccia sfiora il pavimento.",
      "Richiudi le braccia sopra il petto stringendo i pettorali.",
    ],
    instructionsEn: [
      "Lie on the floor with bent knees and the dumbbells above your chest, palms facing.",
      "Bend your elbows slightly.",
      "Open your arms in an arc until the backs of your upper arms lightly touch the floor.",
      "Close your arms above your chest, squeezing your pecs.",
    ],
    tipsIt: [
      "Non appoggiare il peso a terra tra una ripetizione e l'altra.",
      "Mantieni costante l'angolo dei gomiti.",
    ],
    tipsEn: [
      "Do not rest the weight on the floor between repetitions.",
      "Keep your elbow angle constant.",
    ],
  },
  "repdb:deficit-push-up": {
    nameIt: "Piegamenti in deficit",
    nameEn: "Deficit Push-Up",
    searchAliases: ["elevated-hands deficit push-up", "push-up on plates", "flessioni in deficit", "Defizit-Liegestütze", "flexiones en déficit"],
    descriptionIt:
      "Piegamenti con le mani su dischi o maniglie rialzate che permettono al petto di scendere sotto il livello delle mani per un allungamento maggiore.",
    descriptionEn:
      "Push-ups with the hands on plates or raised handles that let the chest drop below hand level for a longer stretch.",
    instructionsIt: [
      "Appoggia le mani su due dischi o maniglie alla larghezza delle spalle.",
      "Distendi le gambe e allinea il corpo dalla testa ai talloni.",
      "Scendi finché il petto passa sotto il livello delle mani, con controllo.",
      "Spingi per tornare a braccia tese.",
    ],
    instructionsEn: [
      "Place your hands on two plates or handles shoulder-width apart.",
      "Extend your legs and line up your body from head to heels.",
      "Descend under control until your chest goes below hand level.",
      "Push back to straight arms.",
    ],
    tipsIt: [
      "Aumenta l'altezza dei rialzi gradualmente.",
      "Fermati se senti fastidio nella parte anteriore della spalla.",
    ],
    tipsEn: [
      "Increase the height of the supports gradually.",
      "Stop if you feel discomfort at the front of the shoulder.",
    ],
  },
  "repdb:pseudo-planche-push-up": {
    nameIt: "Piegamenti pseudo planche",
    nameEn: "Pseudo Planche Push-Up",
    searchAliases: ["pseudo planche push up", "planche lean push-up", "flessioni in pseudo planche", "Pseudo-Planche-Liegestütze", "flexiones pseudo plancha"],
    descriptionIt:
      "Piegamenti con le mani all'altezza dei fianchi e il corpo spostato in avanti, che caricano molto spalle anteriori e petto.",
    descriptionEn:
      "Push-ups with the hands by the hips and the body leaning forward, heavily loading the front delts and chest.",
    instructionsIt: [
      "Appoggia le mani a terra all'altezza dei fianchi con le dita rivolte di lato o indietro.",
      "Sposta il peso in avanti finché le spalle sono davanti alle mani, braccia tese.",
      "Piega i gomiti mantenendo l'inclinazione in avanti e il corpo rigido.",
      "Spingi per tornare a braccia tese senza perdere l'inclinazione.",
    ],
    instructionsEn: [
      "Place your hands on the floor by your hips with fingers pointing sideways or back.",
      "Shift your weight forward until your shoulders are in front of your hands, arms straight.",
      "Bend your elbows while keeping the forward lean and a rigid body.",
      "Press back to straight arms without losing the lean.",
    ],
    tipsIt: [
      "Scalda bene i polsi prima di iniziare.",
      "Aumenta l'inclinazione in avanti a poco a poco.",
      "Tieni le scapole allontanate per tutta la ripetizione.",
    ],
    tipsEn: [
      "Warm up your wrists well before you start.",
      "Increase the forward lean little by little.",
      "Keep your shoulder blades spread throughout the repetition.",
    ],
  },
  "repdb:arm-swings": {
    nameIt: "Slanci delle braccia",
    nameEn: "Arm Swings",
    searchAliases: ["arm swing warm-up", "chest opener swings", "oscillazioni delle braccia", "Armschwingen", "balanceo de brazos"],
    descriptionIt:
      "Riscaldamento dinamico in cui le braccia si aprono e si incrociano davanti al petto, per mobilizzare petto e spalle prima dell'allenamento.",
    descriptionEn:
      "A dynamic warm-up in which the arms open wide and cross in front of the chest, mobilising the chest and shoulders before training.",
    instructionsIt: [
      "In piedi, con i piedi alla larghezza delle spalle, distendi le braccia di lato all'altezza delle spalle.",
      "Incrocia le braccia davanti al petto con un movimento fluido.",
      "Aprile di nuovo portandole leggermente indietro per aprire il petto.",
      "Continua a ritmo controllato per 30-60 secondi, alternando il braccio che passa sopra.",
    ],
    instructionsEn: [
      "Stand with your feet shoulder-width apart and your arms out to the sides at shoulder height.",
      "Cross your arms in front of your chest in a smooth movement.",
      "Open them again, taking them slightly back to open your chest.",
      "Keep going at a controlled pace for 30-60 seconds, alternating the arm on top.",
    ],
    tipsIt: [
      "Aumenta l'ampiezza gradualmente.",
      "Mantieni il busto fermo e le spalle rilassate.",
    ],
    tipsEn: [
      "Increase the range gradually.",
      "Keep your torso still and your shoulders relaxed.",
    ],
  },
};
