// Texts of the core exercises; see chest.ts for how to write them.
import type { ExerciseTexts } from "../types";

export const TEXTS: Readonly<Record<string, ExerciseTexts>> = {
  "repdb:crunch": {
    nameIt: "Crunch",
    nameEn: "Crunch",
    searchAliases: ["ab crunch", "abdominal crunch", "crunch a terra", "crunch addominale", "Bauchpresse", "encogimiento abdominal"],
    descriptionIt:
      "Esercizio a corpo libero da supini in cui si arrotola il busto sollevando le spalle da terra, per allenare il retto dell'addome.",
    descriptionEn:
      "A body-weight exercise lying on your back that curls the torso and lifts the shoulders off the floor, training the rectus abdominis.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra alla larghezza dei fianchi.",
      "Appoggia le mani ai lati della testa o incrociale sul petto.",
      "Espirando, arrotola il busto avvicinando le costole al bacino, finché le scapole si staccano da terra.",
      "Tieni la contrazione per un istante.",
      "Torna giù lentamente, vertebra dopo vertebra, senza appoggiare del tutto la testa.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat, hip-width apart.",
      "Place your hands beside your head or cross them over your chest.",
      "As you breathe out, curl your torso by drawing your ribs towards your pelvis until your shoulder blades leave the floor.",
      "Hold the squeeze for a moment.",
      "Lower slowly, one vertebra at a time, without fully resting your head.",
    ],
    tipsIt: [
      "Non tirare la testa con le mani: tieni lo spazio di un pugno tra mento e petto.",
      "L'escursione è breve: salire fino a sedersi fa lavorare soprattutto i flessori dell'anca.",
    ],
    tipsEn: [
      "Do not pull on your head with your hands: keep a fist's width between chin and chest.",
      "The range is short: sitting all the way up mostly works the hip flexors.",
    ],
  },
  "repdb:reverse-crunch": {
    nameIt: "Crunch inverso",
    nameEn: "Reverse Crunch",
    searchAliases: ["reverse crunches", "lying reverse crunch", "crunch inverso a terra", "umgekehrter Crunch", "encogimiento inverso"],
    descriptionIt:
      "Crunch da supini in cui si avvicinano le ginocchia al petto sollevando il bacino da terra, per allenare il retto dell'addome partendo dal basso.",
    descriptionEn:
      "A crunch lying on your back that brings the knees towards the chest by lifting the hips off the floor, training the rectus abdominis from the bottom up.",
    instructionsIt: [
      "Sdraiati sulla schiena con le braccia lungo i fianchi e i palmi a terra.",
      "Solleva le gambe con anche e ginocchia piegate a novanta gradi.",
      "Espirando, arrotola il bacino verso il petto sollevando i glutei da terra.",
      "Tieni la contrazione per un istante senza slanciare le gambe.",
      "Riabbassa lentamente il bacino fino alla posizione di partenza.",
    ],
    instructionsEn: [
      "Lie on your back with your arms by your sides and your palms on the floor.",
      "Raise your legs with your hips and knees bent at ninety degrees.",
      "As you breathe out, curl your pelvis towards your chest, lifting your glutes off the floor.",
      "Hold the squeeze for a moment without swinging your legs.",
      "Lower your pelvis slowly back to the start.",
    ],
    tipsIt: [
      "Il movimento è piccolo: pensa ad arrotolare il bacino, non a portare le ginocchia alla testa.",
      "Non usare lo slancio delle gambe per sollevare i glutei.",
    ],
    tipsEn: [
      "The movement is small: think of curling your pelvis, not bringing your knees to your head.",
      "Do not use leg momentum to lift your glutes.",
    ],
  },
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
  "repdb:kneeling-barbell-rollout": {
    nameIt: "Rollout con bilanciere in ginocchio",
    nameEn: "Kneeling Barbell Rollout",
    searchAliases: ["barbell rollout", "barbell ab rollout", "rollout con bilanciere", "Langhantel-Rollout", "rueda abdominal con barra"],
    descriptionIt:
      "Rollout in ginocchio con un bilanciere caricato con dischi rotondi che rotola in avanti e indietro, per un lavoro anti-estensione molto intenso su addominali e core.",
    descriptionEn:
      "A kneeling rollout with a barbell loaded with round plates rolling out and back, for very demanding anti-extension work for the abs and core.",
    instructionsIt: [
      "Carica il bilanciere con due dischi rotondi dello stesso diametro e inginocchiati su un tappetino dietro di esso.",
      "Afferra il bilanciere alla larghezza delle spalle, con le spalle sopra le mani.",
      "Contrai addominali e glutei e porta il bacino in leggera retroversione.",
      "Fai rotolare il bilanciere in avanti allungando il corpo, finché riesci a mantenere la schiena neutra.",
      "Riporta il bilanciere verso le ginocchia tirando con addominali e dorsali, espirando.",
    ],
    instructionsEn: [
      "Load the bar with two round plates of the same diameter and kneel on a mat behind it.",
      "Grip the bar at shoulder width with your shoulders over your hands.",
      "Brace your abs and glutes and tuck your pelvis slightly.",
      "Roll the bar forward as your body lengthens, as far as you can keep your back neutral.",
      "Pull the bar back towards your knees with your abs and lats, breathing out.",
    ],
    tipsIt: [
      "Usa dischi leggeri: il carico non conta, serve solo che il bilanciere rotoli.",
      "Se la zona lombare si inarca, accorcia l'escursione.",
      "È più difficile della ruota perché il bilanciere è più largo e meno maneggevole: padroneggia prima quella.",
    ],
    tipsEn: [
      "Use light plates: the load does not matter, the bar only needs to roll.",
      "If your lower back arches, shorten the range.",
      "It is harder than the ab wheel because the bar is wider and less handy: master the wheel first.",
    ],
  },
  "repdb:stability-ball-rollout": {
    nameIt: "Rollout sulla fitball",
    nameEn: "Stability Ball Rollout",
    searchAliases: ["swiss ball rollout", "ball rollout", "rollout con palla", "Rollout auf dem Gymnastikball", "rollout con fitball"],
    descriptionIt:
      "Rollout in ginocchio con gli avambracci su una fitball che rotola in avanti, una versione accessibile del lavoro anti-estensione per addominali e core.",
    descriptionEn:
      "A kneeling rollout with the forearms on a stability ball rolling forward, an accessible version of anti-extension work for the abs and core.",
    instructionsIt: [
      "Inginocchiati davanti alla fitball e appoggia gli avambracci sulla palla, con le mani unite.",
      "Contrai addominali e glutei, con il corpo dritto dalle ginocchia alla testa.",
      "Fai rotolare la palla in avanti distendendo le braccia e allungando il corpo.",
      "Fermati prima che la zona lombare cominci a inarcarsi.",
      "Riporta la palla indietro tirando con gli addominali, espirando.",
    ],
    instructionsEn: [
      "Kneel in front of the stability ball and rest your forearms on it with your hands together.",
      "Brace your abs and glutes with your body straight from knees to head.",
      "Roll the ball forward by extending your arms and lengthening your body.",
      "Stop before your lower back starts to arch.",
      "Pull the ball back with your abs, breathing out.",
    ],
    tipsIt: [
      "Più la palla si allontana, più l'esercizio diventa difficile: aumenta l'escursione gradualmente.",
      "Tieni le anche allineate al busto, senza piegarti.",
    ],
    tipsEn: [
      "The further the ball travels, the harder it gets: increase the range gradually.",
      "Keep your hips in line with your torso without piking.",
    ],
  },
  "repdb:suspension-fallout": {
    nameIt: "Fallout al TRX",
    nameEn: "Suspension Fallout",
    searchAliases: ["TRX fallout", "TRX rollout", "rollout in sospensione", "Fallout im Schlingentrainer", "fallout en TRX"],
    descriptionIt:
      "In piedi inclinati in avanti con le mani nelle maniglie di un allenatore in sospensione, si portano le braccia sopra la testa lasciando cadere il corpo, per un forte lavoro anti-estensione.",
    descriptionEn:
      "Leaning forward with your hands in the handles of a suspension trainer, you take your arms overhead as your body falls forward, for strong anti-extension work.",
    instructionsIt: [
      "Regola le cinghie all'altezza della vita e mettiti di spalle all'ancoraggio, afferrando le maniglie.",
      "Inclinati in avanti con le braccia distese davanti a te e il corpo dritto sulle punte dei piedi.",
      "Contrai addominali e glutei e porta le braccia sopra la testa, lasciando scendere il corpo in avanti.",
      "Fermati prima che la zona lombare si inarchi.",
      "Riporta le braccia davanti ai fianchi spingendo le maniglie verso il basso, espirando.",
    ],
    instructionsEn: [
      "Set the straps at waist height and stand facing away from the anchor, holding the handles.",
      "Lean forward with your arms straight in front of you and your body straight on the balls of your feet.",
      "Brace your abs and glutes and take your arms overhead, letting your body lower forward.",
      "Stop before your lower back arches.",
      "Bring your arms back in front of your hips by pressing the handles down, breathing out.",
    ],
    tipsIt: [
      "Più i piedi sono indietro, più il corpo è inclinato e l'esercizio è difficile.",
      "Tieni le braccia quasi tese per tutto il movimento.",
    ],
    tipsEn: [
      "The further back your feet are, the more you lean and the harder it gets.",
      "Keep your arms nearly straight throughout.",
    ],
  },
  "repdb:bicycle-crunch": {
    nameIt: "Crunch bicicletta",
    nameEn: "Bicycle Crunch",
    searchAliases: ["bicycle crunches", "bicycle kicks", "bicicletta addominali", "Fahrrad-Crunch", "abdominales de bicicleta"],
    descriptionIt:
      "Crunch da supini in cui si porta il gomito verso il ginocchio opposto pedalando con le gambe, per allenare obliqui e retto dell'addome.",
    descriptionEn:
      "A crunch lying on your back that brings each elbow towards the opposite knee while the legs pedal, training the obliques and rectus abdominis.",
    instructionsIt: [
      "Sdraiati sulla schiena con le mani ai lati della testa e le gambe sollevate, ginocchia piegate a novanta gradi.",
      "Solleva le spalle da terra contraendo gli addominali.",
      "Ruota il busto portando il gomito destro verso il ginocchio sinistro, mentre distendi la gamba destra.",
      "Alterna il lato con un movimento lento e controllato, come se pedalassi.",
      "Continua fino al numero di ripetizioni stabilito, respirando regolarmente.",
    ],
    instructionsEn: [
      "Lie on your back with your hands beside your head and your legs raised, knees bent at ninety degrees.",
      "Lift your shoulders off the floor by contracting your abs.",
      "Rotate your torso, bringing your right elbow towards your left knee while you straighten your right leg.",
      "Switch sides with a slow, controlled movement, as if pedalling.",
      "Keep going for the set number of reps, breathing steadily.",
    ],
    tipsIt: [
      "Ruota con il busto, non solo con il gomito: la spalla deve andare verso il ginocchio.",
      "Più la gamba distesa è vicina a terra, più è difficile: tieni la zona lombare appoggiata.",
    ],
    tipsEn: [
      "Rotate with your torso, not just your elbow: your shoulder should travel towards the knee.",
      "The closer the straight leg is to the floor, the harder it gets: keep your lower back down.",
    ],
  },
  "repdb:cable-crunch": {
    nameIt: "Crunch al cavo in ginocchio",
    nameEn: "Cable Crunch",
    searchAliases: ["kneeling cable crunch", "rope crunch", "crunch alla corda", "Kabelzug-Crunch kniend", "crunch en polea"],
    descriptionIt:
      "In ginocchio sotto il cavo alto con la corda vicino alla testa, si flette il busto verso le ginocchia per allenare il retto dell'addome con un carico regolabile.",
    descriptionEn:
      "Kneeling under a high cable with the rope beside your head, you flex your torso towards your knees to train the rectus abdominis with an adjustable load.",
    instructionsIt: [
      "Aggancia la corda alla carrucola alta e inginocchiati davanti alla macchina.",
      "Tieni le estremità della corda ai lati della testa e inclina leggermente le anche in avanti.",
      "Espirando, arrotola il busto portando i gomiti verso le cosce con la forza degli addominali.",
      "Tieni la contrazione per un istante.",
      "Risali lentamente srotolando la schiena, senza lasciare che il peso ti tiri su di scatto.",
    ],
    instructionsEn: [
      "Attach the rope to the high pulley and kneel in front of the machine.",
      "Hold the ends of the rope beside your head and tilt your hips slightly forward.",
      "As you breathe out, curl your torso and bring your elbows towards your thighs using your abs.",
      "Hold the squeeze for a moment.",
      "Rise slowly by uncurling your back without letting the weight jerk you up.",
    ],
    tipsIt: [
      "Le anche restano ferme: se si siedono indietro, il lavoro passa alle braccia e ai flessori dell'anca.",
      "Pensa ad avvicinare le costole al bacino, non la testa al pavimento.",
    ],
    tipsEn: [
      "Your hips stay still: if they sit back, the work shifts to your arms and hip flexors.",
      "Think of bringing your ribs to your pelvis, not your head to the floor.",
    ],
  },
  "repdb:machine-crunch": {
    nameIt: "Crunch alla macchina",
    nameEn: "Machine Crunch",
    searchAliases: ["ab crunch machine", "seated crunch machine", "macchina per addominali", "Bauchmaschine", "crunch en máquina"],
    descriptionIt:
      "Flessione del busto da seduti alla macchina per crunch, che allena il retto dell'addome con un carico regolabile e una traiettoria guidata.",
    descriptionEn:
      "A seated torso flexion on the ab crunch machine, training the rectus abdominis with an adjustable load and a guided path.",
    instructionsIt: [
      "Regola la seduta e siediti con la schiena contro lo schienale e i piedi sotto i rulli, se presenti.",
      "Afferra le maniglie o appoggia il petto alle imbottiture.",
      "Espirando, flettiti in avanti arrotolando il busto con la forza degli addominali.",
      "Tieni la contrazione per un istante.",
      "Torna lentamente alla posizione di partenza senza lasciar toccare i pesi.",
    ],
    instructionsEn: [
      "Adjust the seat and sit with your back against the backrest and your feet under the rollers if there are any.",
      "Hold the handles or rest your chest against the pads.",
      "As you breathe out, curl forward using your abs.",
      "Hold the squeeze for a moment.",
      "Return slowly to the start without letting the weights touch.",
    ],
    tipsIt: [
      "Non tirare con le braccia: servono solo a tenerti agganciato alla macchina.",
      "Scegli un carico che ti permetta di arrotolare la schiena, non solo di piegarti dalle anche.",
    ],
    tipsEn: [
      "Do not pull with your arms: they only keep you attached to the machine.",
      "Choose a load that lets you curl your spine rather than just bending at the hips.",
    ],
  },
  "repdb:decline-crunch": {
    nameIt: "Crunch su panca declinata",
    nameEn: "Decline Crunch",
    searchAliases: ["decline bench crunch", "decline ab crunch", "crunch declinato", "Crunch auf der Negativbank", "encogimiento en banco declinado"],
    descriptionIt:
      "Crunch eseguito su una panca declinata con i piedi bloccati, in cui la posizione a testa in giù aumenta il lavoro del retto dell'addome.",
    descriptionEn:
      "A crunch on a decline bench with the feet anchored, where the head-down position increases the work of the rectus abdominis.",
    instructionsIt: [
      "Siediti sulla panca declinata e blocca i piedi sotto i rulli.",
      "Sdraiati all'indietro e incrocia le braccia sul petto o metti le mani ai lati della testa.",
      "Espirando, arrotola il busto sollevando le scapole dalla panca.",
      "Tieni la contrazione per un istante senza salire fino a sederti.",
      "Torna giù lentamente controllando il movimento.",
    ],
    instructionsEn: [
      "Sit on the decline bench and hook your feet under the rollers.",
      "Lie back and cross your arms over your chest or place your hands beside your head.",
      "As you breathe out, curl your torso and lift your shoulder blades off the bench.",
      "Hold the squeeze for a moment without sitting all the way up.",
      "Lower slowly under control.",
    ],
    tipsIt: [
      "Più è ripida la panca, più è difficile: inizia con un'inclinazione leggera.",
      "Non tirare la testa con le mani.",
    ],
    tipsEn: [
      "The steeper the bench, the harder it gets: start with a gentle angle.",
      "Do not pull on your head with your hands.",
    ],
  },
  "repdb:weighted-crunch": {
    nameIt: "Crunch con disco",
    nameEn: "Weighted Crunch",
    searchAliases: ["plate crunch", "weighted ab crunch", "crunch zavorrato", "Crunch mit Gewichtsscheibe", "encogimiento con disco"],
    descriptionIt:
      "Crunch a terra tenendo un disco sul petto o sopra la testa, per aggiungere carico al lavoro del retto dell'addome.",
    descriptionEn:
      "A floor crunch holding a weight plate on the chest or overhead, adding load to the work of the rectus abdominis.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra.",
      "Tieni un disco stretto al petto con entrambe le mani.",
      "Espirando, arrotola il busto finché le scapole si staccano da terra.",
      "Tieni la contrazione per un istante.",
      "Torna giù lentamente, senza appoggiare del tutto le spalle.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat.",
      "Hold a plate tight to your chest with both hands.",
      "As you breathe out, curl your torso until your shoulder blades leave the floor.",
      "Hold the squeeze for a moment.",
      "Lower slowly without fully resting your shoulders.",
    ],
    tipsIt: [
      "Per aumentare la difficoltà, tieni il disco a braccia tese sopra il petto o sopra la testa.",
      "Aumenta il carico a piccoli passi, mantenendo la stessa tecnica del crunch a corpo libero.",
    ],
    tipsEn: [
      "To make it harder, hold the plate at arm's length above your chest or overhead.",
      "Add load in small steps, keeping the same technique as the body-weight crunch.",
    ],
  },
  "repdb:stability-ball-crunch": {
    nameIt: "Crunch sulla fitball",
    nameEn: "Stability Ball Crunch",
    searchAliases: ["swiss ball crunch", "exercise ball crunch", "crunch sulla palla", "Crunch auf dem Gymnastikball", "encogimiento en fitball"],
    descriptionIt:
      "Crunch con la zona lombare appoggiata su una fitball, che permette un'escursione più ampia e un lavoro di equilibrio per il retto dell'addome.",
    descriptionEn:
      "A crunch with the lower back resting on a stability ball, allowing a bigger range and some balance work for the rectus abdominis.",
    instructionsIt: [
      "Siediti sulla fitball e cammina in avanti finché la zona lombare poggia sulla palla.",
      "Tieni i piedi a terra larghi per stabilità e le mani ai lati della testa.",
      "Lasciati estendere leggermente all'indietro seguendo la curva della palla.",
      "Espirando, arrotola il busto in avanti fino a sentire gli addominali contratti.",
      "Torna indietro lentamente sulla palla.",
    ],
    instructionsEn: [
      "Sit on the stability ball and walk your feet forward until your lower back rests on the ball.",
      "Keep your feet wide on the floor for stability and your hands beside your head.",
      "Let yourself extend slightly backwards over the curve of the ball.",
      "As you breathe out, curl your torso forward until you feel your abs contract.",
      "Lower back slowly over the ball.",
    ],
    tipsIt: [
      "Avvicina i piedi per rendere l'esercizio più instabile e difficile.",
      "Non salire fino a sederti: mantieni la tensione sugli addominali.",
    ],
    tipsEn: [
      "Bring your feet closer together to make it more unstable and harder.",
      "Do not come all the way up to sitting: keep the tension on your abs.",
    ],
  },
  "repdb:oblique-crunch": {
    nameIt: "Crunch obliquo",
    nameEn: "Oblique Crunch",
    searchAliases: ["side crunch", "oblique crunches", "crunch laterale", "seitlicher Crunch", "encogimiento oblicuo"],
    descriptionIt:
      "Crunch da supini con le ginocchia piegate e lasciate cadere di lato, in cui si solleva il busto verso il soffitto per allenare gli obliqui.",
    descriptionEn:
      "A crunch lying on your back with the bent knees dropped to one side, lifting the torso towards the ceiling to train the obliques.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e lasciale cadere insieme su un lato.",
      "Tieni le spalle a terra e le mani ai lati della testa.",
      "Espirando, solleva le spalle dal pavimento verso il soffitto con la forza degli addominali.",
      "Tieni la contrazione per un istante e torna giù lentamente.",
      "Completa le ripetizioni e porta le ginocchia dall'altro lato.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and drop them together to one side.",
      "Keep your shoulders on the floor and your hands beside your head.",
      "As you breathe out, lift your shoulders off the floor towards the ceiling using your abs.",
      "Hold the squeeze for a moment and lower slowly.",
      "Finish the repetitions and drop your knees to the other side.",
    ],
    tipsIt: [
      "Sali dritto verso il soffitto: la torsione la dà già la posizione delle gambe.",
      "Non tirare la testa con le mani.",
    ],
    tipsEn: [
      "Rise straight towards the ceiling: the twist already comes from the position of your legs.",
      "Do not pull on your head with your hands.",
    ],
  },
  "repdb:sit-up": {
    nameIt: "Sit-up",
    nameEn: "Sit-Up",
    searchAliases: ["situp", "full sit up", "addominali completi", "Rumpfaufrichten", "abdominales completos"],
    descriptionIt:
      "Esercizio a corpo libero in cui si passa da sdraiati a seduti arrotolando il busto, per il retto dell'addome e i flessori dell'anca.",
    descriptionEn:
      "A body-weight exercise moving from lying to sitting by curling the torso, for the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra, bloccati se serve sotto un appoggio.",
      "Incrocia le braccia sul petto o mettile ai lati della testa.",
      "Espirando, arrotola il busto staccando prima le spalle e poi la schiena, fino a sederti.",
      "Torna giù lentamente srotolando la schiena fino a terra.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat, anchored under a support if needed.",
      "Cross your arms over your chest or place them beside your head.",
      "As you breathe out, curl your torso, lifting first your shoulders and then your back, until you are sitting up.",
      "Lower slowly, uncurling your back to the floor.",
    ],
    tipsIt: [
      "Non slanciarti con le braccia e non tirare il collo.",
      "Scendi lentamente: la fase di discesa è quella più utile.",
    ],
    tipsEn: [
      "Do not swing your arms or yank your neck.",
      "Lower slowly: the lowering phase is the most useful part.",
    ],
  },
  "repdb:decline-sit-up": {
    nameIt: "Sit-up su panca declinata",
    nameEn: "Decline Sit-Up",
    searchAliases: ["decline bench sit up", "decline situp", "addominali su panca declinata", "Sit-up auf der Negativbank", "abdominales en banco declinado"],
    descriptionIt:
      "Sit-up completo su panca declinata con i piedi bloccati, più impegnativo di quello a terra per il retto dell'addome e i flessori dell'anca.",
    descriptionEn:
      "A full sit-up on a decline bench with the feet anchored, harder than the floor version for the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Siediti sulla panca declinata e blocca i piedi sotto i rulli.",
      "Incrocia le braccia sul petto e sdraiati all'indietro in modo controllato.",
      "Espirando, arrotola il busto e sali fino a sederti.",
      "Torna giù lentamente, srotolando la schiena sulla panca.",
    ],
    instructionsEn: [
      "Sit on the decline bench and hook your feet under the rollers.",
      "Cross your arms over your chest and lie back under control.",
      "As you breathe out, curl your torso and come up to sitting.",
      "Lower slowly, uncurling your back onto the bench.",
    ],
    tipsIt: [
      "Per aggiungere carico, tieni un disco al petto.",
      "Non rimbalzare sulla panca in basso.",
    ],
    tipsEn: [
      "To add load, hold a plate to your chest.",
      "Do not bounce off the bench at the bottom.",
    ],
  },
  "repdb:ghd-sit-up": {
    nameIt: "Sit-up al GHD",
    nameEn: "GHD Sit-Up",
    searchAliases: ["glute ham developer sit up", "GHD situp", "addominali al GHD", "GHD-Sit-up", "abdominales en GHD"],
    descriptionIt:
      "Sit-up sulla panca GHD in cui il busto scende oltre l'orizzontale e risale con una spinta delle gambe, per addominali e flessori dell'anca con grande escursione.",
    descriptionEn:
      "A sit-up on the glute-ham developer where the torso drops past horizontal and comes back up with a kick of the legs, for the abs and hip flexors over a big range.",
    instructionsIt: [
      "Regola il GHD in modo che il bacino sia appena oltre il cuscino e blocca i piedi sotto i rulli con le ginocchia leggermente piegate.",
      "Siediti dritto e incrocia le braccia sul petto o portale in avanti.",
      "Scendi all'indietro fino a poco sotto l'orizzontale, allungando il corpo.",
      "Risali distendendo con decisione le ginocchia e contraendo gli addominali, fino a sederti.",
    ],
    instructionsEn: [
      "Adjust the glute-ham developer so that your hips sit just past the pad and hook your feet under the rollers with your knees slightly bent.",
      "Sit upright and cross your arms over your chest or reach them forward.",
      "Lower backwards to just below horizontal, lengthening your body.",
      "Come back up by straightening your knees firmly and contracting your abs until you are sitting up.",
    ],
    tipsIt: [
      "È un esercizio molto intenso: inizia con poche ripetizioni e un'escursione ridotta.",
      "Aumenta il volume gradualmente, perché il giorno dopo l'indolenzimento può essere forte.",
      "Non lasciare cadere la testa all'indietro senza controllo.",
    ],
    tipsEn: [
      "It is very demanding: start with few reps and a shorter range.",
      "Build the volume up gradually, because the soreness the next day can be severe.",
      "Do not let your head drop back uncontrolled.",
    ],
  },
  "repdb:v-up": {
    nameIt: "V-up",
    nameEn: "V-Up",
    searchAliases: ["V-ups", "V sit-up", "addominali a V", "Klappmesser", "abdominales en V"],
    descriptionIt:
      "Da sdraiati a corpo disteso, si sollevano insieme busto e gambe tese fino a toccare i piedi con le mani, per il retto dell'addome e i flessori dell'anca.",
    descriptionEn:
      "From lying fully stretched out, you lift your torso and straight legs together until your hands reach your feet, for the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Sdraiati sulla schiena con le gambe distese e le braccia distese oltre la testa.",
      "Contrai gli addominali e premi la zona lombare verso il pavimento.",
      "Espirando, solleva insieme busto e gambe tese, portando le mani verso i piedi a formare una V.",
      "Tieni l'equilibrio sui glutei per un istante.",
      "Torna giù lentamente nella posizione distesa senza appoggiare del tutto braccia e gambe.",
    ],
    instructionsEn: [
      "Lie on your back with your legs straight and your arms stretched out past your head.",
      "Brace your abs and press your lower back towards the floor.",
      "As you breathe out, lift your torso and straight legs together, bringing your hands towards your feet in a V.",
      "Balance on your glutes for a moment.",
      "Lower slowly back to lying without fully resting your arms and legs.",
    ],
    tipsIt: [
      "Se non riesci a tenere le gambe tese, piega leggermente le ginocchia.",
      "Sali con gli addominali, senza slanciare le braccia.",
    ],
    tipsEn: [
      "If you cannot keep your legs straight, bend your knees slightly.",
      "Rise with your abs, without swinging your arms.",
    ],
  },
  "repdb:toe-touch-crunch": {
    nameIt: "Crunch con tocco delle punte",
    nameEn: "Toe Touch Crunch",
    searchAliases: ["toe touches", "vertical toe touch", "crunch a gambe tese", "Crunch mit Zehenberührung", "encogimiento tocando las puntas"],
    descriptionIt:
      "Crunch da supini con le gambe tese verticali, in cui si portano le mani verso le punte dei piedi, per allenare il retto dell'addome.",
    descriptionEn:
      "A crunch lying on your back with the legs straight up, reaching the hands towards the toes, training the rectus abdominis.",
    instructionsIt: [
      "Sdraiati sulla schiena e solleva le gambe tese in verticale, con i piedi sopra le anche.",
      "Distendi le braccia verso i piedi.",
      "Espirando, arrotola il busto e porta le mani verso le punte dei piedi, staccando le scapole da terra.",
      "Torna giù lentamente, tenendo le gambe ferme.",
    ],
    instructionsEn: [
      "Lie on your back and raise your straight legs vertically with your feet over your hips.",
      "Reach your arms towards your feet.",
      "As you breathe out, curl your torso and reach your hands towards your toes, lifting your shoulder blades off the floor.",
      "Lower slowly while keeping your legs still.",
    ],
    tipsIt: [
      "Se i femorali tirano, piega leggermente le ginocchia.",
      "Non dondolare le gambe per aiutarti.",
    ],
    tipsEn: [
      "If your hamstrings pull, bend your knees slightly.",
      "Do not swing your legs to help yourself.",
    ],
  },
  "repdb:heel-touch": {
    nameIt: "Tocchi dei talloni",
    nameEn: "Heel Touch",
    searchAliases: ["alternating heel touches", "heel taps", "tocchi alternati dei talloni", "Fersentippen", "toques de talón"],
    descriptionIt:
      "Da supini con le spalle sollevate, ci si inclina di lato per toccare alternativamente i talloni con la mano, per allenare gli obliqui.",
    descriptionEn:
      "Lying on your back with your shoulders raised, you bend to the side to touch each heel in turn with your hand, training the obliques.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate, i piedi a terra un po' più larghi dei fianchi e le braccia lungo i fianchi.",
      "Solleva le spalle da terra contraendo gli addominali.",
      "Fletti il busto di lato e porta la mano destra a toccare il tallone destro.",
      "Torna al centro e ripeti verso sinistra, alternando i lati.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent, your feet flat a little wider than your hips and your arms by your sides.",
      "Lift your shoulders off the floor by contracting your abs.",
      "Bend your torso to the side and reach your right hand to touch your right heel.",
      "Return to the center and repeat to the left, alternating sides.",
    ],
    tipsIt: [
      "Tieni le spalle sollevate per tutta la serie.",
      "Muoviti di lato, senza ruotare il busto.",
    ],
    tipsEn: [
      "Keep your shoulders raised for the whole set.",
      "Move sideways without twisting your torso.",
    ],
  },
  "repdb:lying-leg-raise": {
    nameIt: "Sollevamento gambe a terra",
    nameEn: "Lying Leg Raise",
    searchAliases: ["leg raises", "supine leg raise", "alzate gambe da sdraiato", "Beinheben im Liegen", "elevación de piernas tumbado"],
    descriptionIt:
      "Da supini, si sollevano le gambe tese fino alla verticale e si riabbassano con controllo, per il retto dell'addome e i flessori dell'anca.",
    descriptionEn:
      "Lying on your back, you raise your straight legs to vertical and lower them under control, for the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Sdraiati sulla schiena con le gambe distese e le mani sotto i glutei o lungo i fianchi.",
      "Premi la zona lombare verso il pavimento contraendo gli addominali.",
      "Solleva le gambe tese fino a portarle in verticale, espirando.",
      "Riabbassale lentamente fino a pochi centimetri da terra, senza che la schiena si inarchi.",
    ],
    instructionsEn: [
      "Lie on your back with your legs straight and your hands under your glutes or by your sides.",
      "Press your lower back towards the floor by bracing your abs.",
      "Raise your straight legs until they are vertical, breathing out.",
      "Lower them slowly to a few centimeters above the floor without letting your back arch.",
    ],
    tipsIt: [
      "Se la zona lombare si stacca da terra, fermati più in alto o piega le ginocchia.",
      "Per un lavoro più intenso sugli addominali, solleva leggermente il bacino alla fine della salita.",
    ],
    tipsEn: [
      "If your lower back lifts off the floor, stop higher or bend your knees.",
      "For more ab work, lift your hips slightly at the top of the raise.",
    ],
  },
  "repdb:bench-leg-raise": {
    nameIt: "Sollevamento gambe su panca",
    nameEn: "Bench Leg Raise",
    searchAliases: ["flat bench leg raise", "lying bench leg lift", "alzate gambe su panca piana", "Beinheben auf der Flachbank", "elevación de piernas en banco"],
    descriptionIt:
      "Da supini su una panca piana con le gambe oltre il bordo, si sollevano e si abbassano le gambe tese, sfruttando un'escursione più ampia che a terra.",
    descriptionEn:
      "Lying on a flat bench with your legs past its end, you raise and lower your straight legs, using a bigger range than on the floor.",
    instructionsIt: [
      "Sdraiati sulla panca con i glutei vicino al bordo e afferra la panca dietro la testa.",
      "Distendi le gambe in avanti, poco sotto il livello della panca.",
      "Espirando, solleva le gambe tese fino alla verticale, staccando leggermente il bacino alla fine.",
      "Riabbassa le gambe lentamente fino a poco sotto l'orizzontale, senza inarcare la schiena.",
    ],
    instructionsEn: [
      "Lie on the bench with your glutes near the end and grip the bench behind your head.",
      "Straighten your legs out in front, just below the level of the bench.",
      "As you breathe out, raise your straight legs to vertical, lifting your hips slightly at the end.",
      "Lower your legs slowly to just below horizontal without arching your back.",
    ],
    tipsIt: [
      "Tieni la zona lombare appoggiata alla panca durante la discesa.",
      "Piega le ginocchia se non riesci a controllare la discesa a gambe tese.",
    ],
    tipsEn: [
      "Keep your lower back on the bench as you lower.",
      "Bend your knees if you cannot control the lowering with straight legs.",
    ],
  },
  "repdb:hanging-leg-raise": {
    nameIt: "Sollevamento gambe alla sbarra",
    nameEn: "Hanging Leg Raise",
    searchAliases: ["hanging leg raises", "bar leg raise", "alzate gambe alla sbarra", "Hängendes Beinheben", "elevación de piernas colgado"],
    descriptionIt:
      "Appesi alla sbarra, si sollevano le gambe tese fino all'orizzontale o più in alto, per il retto dell'addome e i flessori dell'anca, con un lavoro di presa.",
    descriptionEn:
      "Hanging from a bar, you raise your straight legs to horizontal or higher, for the rectus abdominis and hip flexors, with some grip work.",
    instructionsIt: [
      "Appenditi alla sbarra con una presa alla larghezza delle spalle e le braccia distese.",
      "Attiva le spalle tirandole leggermente verso il basso e fermati senza dondolare.",
      "Espirando, solleva le gambe tese davanti a te fino almeno all'orizzontale, arrotolando il bacino verso l'alto.",
      "Tieni la posizione per un istante.",
      "Riabbassa lentamente le gambe senza dondolare.",
    ],
    instructionsEn: [
      "Hang from the bar with a shoulder-width grip and straight arms.",
      "Engage your shoulders by pulling them slightly down and settle without swinging.",
      "As you breathe out, raise your straight legs in front of you to at least horizontal, curling your pelvis up.",
      "Hold the position for a moment.",
      "Lower your legs slowly without swinging.",
    ],
    tipsIt: [
      "Se il corpo oscilla, fermati completamente prima della ripetizione successiva.",
      "Se le gambe tese sono troppo difficili, inizia con il sollevamento delle ginocchia.",
      "Con le cinghie da polso il limite non sarà la presa.",
    ],
    tipsEn: [
      "If your body swings, come to a complete stop before the next rep.",
      "If straight legs are too hard, start with the hanging knee raise.",
      "With wrist straps your grip will not be the limit.",
    ],
  },
  "repdb:hanging-knee-raise": {
    nameIt: "Sollevamento ginocchia alla sbarra",
    nameEn: "Hanging Knee Raise",
    searchAliases: ["hanging knee raises", "hanging knee tuck", "ginocchia al petto alla sbarra", "Hängendes Knieheben", "elevación de rodillas colgado"],
    descriptionIt:
      "Appesi alla sbarra, si portano le ginocchia verso il petto arrotolando il bacino, per il retto dell'addome e i flessori dell'anca.",
    descriptionEn:
      "Hanging from a bar, you bring your knees towards your chest while curling your pelvis, for the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Appenditi alla sbarra con una presa alla larghezza delle spalle e le braccia distese.",
      "Attiva le spalle e fermati senza dondolare.",
      "Espirando, porta le ginocchia verso il petto arrotolando il bacino verso l'alto.",
      "Tieni la posizione per un istante.",
      "Riabbassa le gambe lentamente fino a distenderle.",
    ],
    instructionsEn: [
      "Hang from the bar with a shoulder-width grip and straight arms.",
      "Engage your shoulders and settle without swinging.",
      "As you breathe out, bring your knees towards your chest, curling your pelvis up.",
      "Hold the position for a moment.",
      "Lower your legs slowly until they are straight.",
    ],
    tipsIt: [
      "Il bacino deve arrotolarsi: sollevare solo le cosce fa lavorare quasi soltanto i flessori dell'anca.",
      "Non usare lo slancio per salire.",
    ],
    tipsEn: [
      "Your pelvis has to curl: lifting only your thighs works almost nothing but the hip flexors.",
      "Do not use momentum to come up.",
    ],
  },
  "repdb:captains-chair-knee-raise": {
    nameIt: "Sollevamento ginocchia alle parallele",
    nameEn: "Captain's Chair Knee Raise",
    searchAliases: ["vertical knee raise", "roman chair knee raise", "ginocchia al petto alla sedia romana", "Knieheben im Barrenstütz", "elevación de rodillas en silla romana"],
    descriptionIt:
      "In sospensione sugli avambracci alla stazione per dip, con la schiena appoggiata, si portano le ginocchia verso il petto per il retto dell'addome e i flessori dell'anca.",
    descriptionEn:
      "Supported on your forearms at a dip station with your back against the pad, you bring your knees towards your chest for the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Sali sulla stazione appoggiando gli avambracci sulle imbottiture e la schiena contro lo schienale.",
      "Lascia pendere le gambe distese e tieni le spalle basse.",
      "Espirando, porta le ginocchia verso il petto sollevando leggermente il bacino dallo schienale.",
      "Tieni per un istante.",
      "Riabbassa le gambe lentamente senza dondolare.",
    ],
    instructionsEn: [
      "Step up onto the station with your forearms on the pads and your back against the backrest.",
      "Let your legs hang straight and keep your shoulders down.",
      "As you breathe out, bring your knees towards your chest, lifting your hips slightly off the backrest.",
      "Hold for a moment.",
      "Lower your legs slowly without swinging.",
    ],
    tipsIt: [
      "Spingi con gli avambracci per non lasciare le spalle salire verso le orecchie.",
      "Quando diventa facile, passa a gambe tese o tieni un manubrio tra i piedi.",
    ],
    tipsEn: [
      "Push down through your forearms so your shoulders do not creep up to your ears.",
      "Once it gets easy, move to straight legs or hold a dumbbell between your feet.",
    ],
  },
  "repdb:toes-to-bar": {
    nameIt: "Toes to bar",
    nameEn: "Toes-to-Bar",
    searchAliases: ["T2B", "TTB", "piedi alla sbarra", "Zehen zur Stange", "pies a la barra"],
    descriptionIt:
      "Appesi alla sbarra, si portano le punte dei piedi a toccare la sbarra, un esercizio avanzato per addominali e flessori dell'anca che richiede anche la spinta dei dorsali.",
    descriptionEn:
      "Hanging from a bar, you bring your toes up to touch it, an advanced exercise for the abs and hip flexors that also needs a push from the lats.",
    instructionsIt: [
      "Appenditi alla sbarra con una presa alla larghezza delle spalle e le braccia distese.",
      "Contrai gli addominali e porta il corpo in una leggera posizione raccolta.",
      "Spingi la sbarra verso il basso con le braccia tese e solleva le gambe, arrotolando il bacino.",
      "Porta le punte dei piedi a toccare la sbarra tra le mani.",
      "Riabbassa le gambe con controllo, fermando l'oscillazione prima della ripetizione successiva.",
    ],
    instructionsEn: [
      "Hang from the bar with a shoulder-width grip and straight arms.",
      "Brace your abs and take a slight hollow position.",
      "Press the bar down with straight arms and lift your legs, curling your pelvis.",
      "Touch your toes to the bar between your hands.",
      "Lower your legs under control, stopping the swing before the next rep.",
    ],
    tipsIt: [
      "Spingere la sbarra verso il basso con i dorsali inclina il corpo indietro e rende più facile arrivare.",
      "Prima impara bene il sollevamento delle ginocchia e delle gambe alla sbarra.",
    ],
    tipsEn: [
      "Pressing the bar down with your lats tips your body back and makes the bar easier to reach.",
      "Master the hanging knee raise and leg raise first.",
    ],
  },
  "repdb:windshield-wiper": {
    nameIt: "Tergicristallo",
    nameEn: "Windshield Wiper",
    searchAliases: ["windshield wipers", "lying windshield wiper", "tergicristalli a terra", "Scheibenwischer", "limpiaparabrisas"],
    descriptionIt:
      "Da supini con le gambe tese in verticale, si portano le gambe da un lato all'altro come un tergicristallo, per un lavoro intenso degli obliqui e del retto dell'addome.",
    descriptionEn:
      "Lying on your back with your straight legs vertical, you lower them from side to side like a windshield wiper, working the obliques and rectus abdominis hard.",
    instructionsIt: [
      "Sdraiati sulla schiena con le braccia aperte a T e i palmi a terra.",
      "Solleva le gambe tese e unite fino alla verticale.",
      "Abbassa le gambe verso un lato in modo controllato, tenendo le spalle a terra.",
      "Riportale al centro con la forza degli obliqui e scendi dall'altro lato.",
      "Continua alternando i lati fino al numero di ripetizioni stabilito.",
    ],
    instructionsEn: [
      "Lie on your back with your arms out in a T and your palms on the floor.",
      "Raise your straight legs together to vertical.",
      "Lower your legs to one side under control, keeping your shoulders on the floor.",
      "Bring them back to the center with your obliques and lower to the other side.",
      "Keep alternating sides for the set number of reps.",
    ],
    tipsIt: [
      "Scendi solo fin dove le spalle restano a terra.",
      "Se è troppo difficile, esegui l'esercizio con le ginocchia piegate.",
      "La versione appesa alla sbarra è molto più impegnativa.",
    ],
    tipsEn: [
      "Go down only as far as your shoulders stay on the floor.",
      "If it is too hard, do it with your knees bent.",
      "The version hanging from a bar is much more demanding.",
    ],
  },
  "repdb:dragon-flag": {
    nameIt: "Dragon flag",
    nameEn: "Dragon Flag",
    searchAliases: ["dragon flags", "bandiera del drago", "dragon flag su panca", "Drachenfahne", "bandera del dragón"],
    descriptionIt:
      "Da supini su una panca, afferrandola dietro la testa, si solleva il corpo rigido in appoggio sulle spalle e lo si abbassa lentamente, un esercizio avanzato per tutto il core.",
    descriptionEn:
      "Lying on a bench and gripping it behind your head, you raise your rigid body onto your shoulders and lower it slowly, an advanced exercise for the whole core.",
    instructionsIt: [
      "Sdraiati sulla panca e afferrala saldamente dietro la testa.",
      "Solleva gambe e bacino fino a portare il corpo quasi verticale, in appoggio sulla parte alta della schiena.",
      "Contrai addominali e glutei in modo che il corpo sia dritto dalle spalle ai piedi.",
      "Abbassa lentamente il corpo rigido verso la panca, senza piegarti alle anche.",
      "Fermati appena sopra la panca e risali, oppure torna alla posizione iniziale raccogliendo le gambe.",
    ],
    instructionsEn: [
      "Lie on the bench and grip it firmly behind your head.",
      "Lift your legs and hips until your body is nearly vertical, resting on your upper back.",
      "Brace your abs and glutes so that your body is straight from shoulders to feet.",
      "Lower your rigid body slowly towards the bench without bending at the hips.",
      "Stop just above the bench and rise again, or tuck your legs to return to the start.",
    ],
    tipsIt: [
      "Inizia con le sole discese lente, che sono la parte più utile per imparare.",
      "Il peso resta sulle spalle, mai sul collo.",
      "Per semplificarlo, tieni un ginocchio piegato o entrambe le ginocchia raccolte.",
    ],
    tipsEn: [
      "Start with slow lowerings only, the most useful part for learning.",
      "Your weight stays on your shoulders, never on your neck.",
      "To make it easier, keep one knee bent or both knees tucked.",
    ],
  },
  "repdb:flutter-kick": {
    nameIt: "Battiti di gambe a terra",
    nameEn: "Flutter Kick",
    searchAliases: ["flutter kicks", "lying flutter kick", "battute di gambe", "Flatterkicks", "patadas de aleteo"],
    descriptionIt:
      "Da supini con le gambe tese sollevate da terra, si alternano piccoli battiti su e giù come nel nuoto, per i flessori dell'anca e il retto dell'addome.",
    descriptionEn:
      "Lying on your back with your straight legs off the floor, you alternate small up-and-down kicks as in swimming, for the hip flexors and rectus abdominis.",
    instructionsIt: [
      "Sdraiati sulla schiena con le mani sotto i glutei e le gambe distese.",
      "Premi la zona lombare a terra e solleva le gambe tese di una ventina di centimetri.",
      "Alza una gamba e abbassa l'altra con piccoli battiti rapidi, senza toccare terra.",
      "Continua alternando fino al numero di ripetizioni stabilito, respirando regolarmente.",
    ],
    instructionsEn: [
      "Lie on your back with your hands under your glutes and your legs straight.",
      "Press your lower back into the floor and raise your straight legs about twenty centimeters.",
      "Raise one leg and lower the other with small, quick kicks, without touching the floor.",
      "Keep alternating for the set number of reps, breathing steadily.",
    ],
    tipsIt: [
      "Se la zona lombare si inarca, alza un po' di più le gambe.",
      "Puoi sollevare la testa e le spalle per coinvolgere di più gli addominali.",
    ],
    tipsEn: [
      "If your lower back arches, raise your legs a little higher.",
      "You may lift your head and shoulders to involve your abs more.",
    ],
  },
  "repdb:scissor-kick": {
    nameIt: "Sforbiciate a terra",
    nameEn: "Scissor Kick",
    searchAliases: ["scissor kicks", "scissors", "forbici", "Scherenschlag", "tijeras"],
    descriptionIt:
      "Da supini con le gambe tese sollevate, si incrociano le gambe una sopra l'altra aprendole e chiudendole, per flessori dell'anca, addominali e adduttori.",
    descriptionEn:
      "Lying on your back with your straight legs raised, you cross one leg over the other as you open and close them, for the hip flexors, abs and adductors.",
    instructionsIt: [
      "Sdraiati sulla schiena con le mani sotto i glutei e le gambe distese.",
      "Premi la zona lombare a terra e solleva le gambe tese di una ventina di centimetri.",
      "Apri le gambe e poi chiudile incrociando la destra sopra la sinistra.",
      "Riaprile e chiudile incrociando la sinistra sopra la destra, continuando ad alternare.",
    ],
    instructionsEn: [
      "Lie on your back with your hands under your glutes and your legs straight.",
      "Press your lower back into the floor and raise your straight legs about twenty centimeters.",
      "Open your legs and close them, crossing the right over the left.",
      "Open them again and close them crossing the left over the right, and keep alternating.",
    ],
    tipsIt: [
      "Muoviti in modo controllato, senza slanci.",
      "La zona lombare resta a terra per tutta la serie.",
    ],
    tipsEn: [
      "Move under control, without swinging.",
      "Your lower back stays on the floor for the whole set.",
    ],
  },
  "repdb:dead-bug": {
    nameIt: "Dead bug",
    nameEn: "Dead Bug",
    searchAliases: ["deadbug", "dead bugs", "insetto morto", "toter Käfer", "bicho muerto"],
    descriptionIt:
      "Da supini con braccia e gambe sollevate, si distendono braccio e gamba opposti mantenendo la schiena a terra, per il controllo del core e l'anti-estensione.",
    descriptionEn:
      "Lying on your back with your arms and legs raised, you extend the opposite arm and leg while keeping your back on the floor, for core control and anti-extension.",
    instructionsIt: [
      "Sdraiati sulla schiena con le braccia tese verso il soffitto e anche e ginocchia piegate a novanta gradi.",
      "Premi la zona lombare verso il pavimento contraendo gli addominali.",
      "Distendi lentamente il braccio destro dietro la testa e la gamba sinistra in avanti, senza toccare terra.",
      "Riporta braccio e gamba alla posizione di partenza espirando.",
      "Ripeti con il braccio sinistro e la gamba destra, alternando.",
    ],
    instructionsEn: [
      "Lie on your back with your arms reaching to the ceiling and your hips and knees bent at ninety degrees.",
      "Press your lower back towards the floor by bracing your abs.",
      "Slowly extend your right arm behind your head and your left leg forward, without touching the floor.",
      "Bring the arm and leg back to the start, breathing out.",
      "Repeat with your left arm and right leg, alternating.",
    ],
    tipsIt: [
      "Se la schiena si stacca da terra, distendi meno la gamba.",
      "Muoviti lentamente: la qualità conta più della velocità.",
    ],
    tipsEn: [
      "If your back lifts off the floor, extend the leg less.",
      "Move slowly: quality matters more than speed.",
    ],
  },
  "repdb:bird-dog": {
    nameIt: "Bird dog",
    nameEn: "Bird Dog",
    searchAliases: ["bird dogs", "quadruped arm and leg raise", "quadrupedia con estensione alternata", "Vierfüßlerstand mit Arm- und Beinheben", "perro pájaro"],
    descriptionIt:
      "A quattro zampe, si distendono insieme braccio e gamba opposti mantenendo il busto fermo, per gli erettori spinali, il core profondo e i glutei.",
    descriptionEn:
      "On all fours, you extend the opposite arm and leg together while keeping your torso still, for the spinal erectors, deep core and glutes.",
    instructionsIt: [
      "Mettiti a quattro zampe con le mani sotto le spalle e le ginocchia sotto le anche.",
      "Contrai gli addominali e tieni la schiena piatta.",
      "Distendi il braccio destro in avanti e la gamba sinistra indietro finché sono in linea con il busto.",
      "Tieni la posizione per un istante senza ruotare il bacino.",
      "Riporta mano e ginocchio sotto il corpo e ripeti con il lato opposto.",
    ],
    instructionsEn: [
      "Get on all fours with your hands under your shoulders and your knees under your hips.",
      "Brace your abs and keep your back flat.",
      "Extend your right arm forward and your left leg back until they line up with your torso.",
      "Hold for a moment without rotating your pelvis.",
      "Bring the hand and knee back under your body and repeat on the other side.",
    ],
    tipsIt: [
      "Immagina di avere un bicchiere d'acqua sulla schiena da non rovesciare.",
      "Allunga braccio e gamba più che alzarli: non inarcare la schiena.",
    ],
    tipsEn: [
      "Imagine a glass of water on your back that you must not spill.",
      "Reach the arm and leg long rather than high: do not arch your back.",
    ],
  },
  "repdb:plank": {
    nameIt: "Plank",
    nameEn: "Plank",
    searchAliases: ["front plank", "forearm plank", "tenuta in plank", "Unterarmstütz", "plancha abdominal"],
    descriptionIt:
      "Tenuta isometrica sugli avambracci e sulle punte dei piedi con il corpo dritto come una tavola, per il core profondo, gli addominali e le spalle.",
    descriptionEn:
      "An isometric hold on the forearms and toes with the body straight like a board, for the deep core, abs and shoulders.",
    instructionsIt: [
      "Appoggia gli avambracci a terra con i gomiti sotto le spalle.",
      "Distendi le gambe dietro di te in appoggio sulle punte dei piedi.",
      "Contrai addominali e glutei in modo che testa, bacino e talloni siano allineati.",
      "Mantieni la posizione respirando regolarmente per il tempo stabilito.",
    ],
    instructionsEn: [
      "Place your forearms on the floor with your elbows under your shoulders.",
      "Extend your legs behind you, resting on your toes.",
      "Brace your abs and glutes so that your head, hips and heels line up.",
      "Hold the position for the set time, breathing steadily.",
    ],
    tipsIt: [
      "Non lasciare cadere il bacino e non sollevarlo verso l'alto.",
      "Spingi il pavimento con gli avambracci per non affondare tra le spalle.",
      "Meglio tenute più brevi e perfette che lunghe con la schiena che cede.",
    ],
    tipsEn: [
      "Do not let your hips sag or pike up.",
      "Push the floor away with your forearms so you do not sink between your shoulders.",
      "Shorter, perfect holds beat long ones with a sagging back.",
    ],
  },
  "repdb:side-plank": {
    nameIt: "Plank laterale",
    nameEn: "Side Plank",
    searchAliases: ["side bridge", "forearm side plank", "tenuta laterale", "Seitstütz", "plancha lateral"],
    descriptionIt:
      "Tenuta isometrica su un fianco in appoggio su un avambraccio e sul bordo del piede, con il corpo dritto, per gli obliqui e gli stabilizzatori del bacino.",
    descriptionEn:
      "An isometric hold on one side, resting on a forearm and the edge of the foot with the body straight, for the obliques and the pelvic stabilisers.",
    instructionsIt: [
      "Sdraiati su un fianco con le gambe distese una sopra l'altra e l'avambraccio a terra sotto la spalla.",
      "Solleva il bacino finché il corpo è dritto dalla testa ai piedi.",
      "Porta la mano libera sul fianco o distendila verso il soffitto.",
      "Mantieni la posizione respirando regolarmente per il tempo stabilito, poi cambia lato.",
    ],
    instructionsEn: [
      "Lie on your side with your legs straight and stacked and your forearm on the floor under your shoulder.",
      "Lift your hips until your body is straight from head to feet.",
      "Rest your free hand on your hip or reach it to the ceiling.",
      "Hold the position for the set time, breathing steadily, then switch sides.",
    ],
    tipsIt: [
      "Non lasciare che il bacino cada verso terra o scivoli indietro.",
      "Per una versione più facile, appoggia il ginocchio inferiore piegato a terra.",
    ],
    tipsEn: [
      "Do not let your hips drop towards the floor or drift back.",
      "For an easier version, rest the bent bottom knee on the floor.",
    ],
  },
  "repdb:hollow-body-hold": {
    nameIt: "Hollow body hold",
    nameEn: "Hollow Body Hold",
    searchAliases: ["hollow hold", "hollow position", "barchetta", "Hohlkörperhaltung", "posición hueca"],
    descriptionIt:
      "Tenuta isometrica da supini con spalle e gambe tese sollevate e la zona lombare premuta a terra, fondamentale della ginnastica per addominali e core profondo.",
    descriptionEn:
      "An isometric hold lying on your back with your shoulders and straight legs raised and your lower back pressed down, a gymnastics basic for the abs and deep core.",
    instructionsIt: [
      "Sdraiati sulla schiena con le braccia distese oltre la testa e le gambe unite e distese.",
      "Premi la zona lombare a terra contraendo gli addominali.",
      "Solleva spalle, braccia e gambe di qualche centimetro, formando una leggera curva a barchetta.",
      "Mantieni la posizione respirando per il tempo stabilito, senza che la schiena si stacchi da terra.",
    ],
    instructionsEn: [
      "Lie on your back with your arms stretched out past your head and your legs together and straight.",
      "Press your lower back into the floor by bracing your abs.",
      "Lift your shoulders, arms and legs a few centimeters, forming a gentle banana shape.",
      "Hold the position for the set time, breathing, without letting your back lift off the floor.",
    ],
    tipsIt: [
      "Per semplificarla, porta le braccia lungo i fianchi o piega le ginocchia.",
      "Più alte sono le gambe, più è facile: abbassale man mano che diventi più forte.",
    ],
    tipsEn: [
      "To make it easier, keep your arms by your sides or bend your knees.",
      "The higher your legs, the easier it is: lower them as you get stronger.",
    ],
  },
  "repdb:l-sit": {
    nameIt: "L-sit alle parallele",
    nameEn: "L-Sit",
    searchAliases: ["L sit hold", "parallette L-sit", "squadra alle parallele", "Winkelstütz", "escuadra en paralelas"],
    descriptionIt:
      "Tenuta isometrica in appoggio sulle braccia tese alle parallele con le gambe tese sollevate in avanti a formare una L, per addominali, flessori dell'anca e tricipiti.",
    descriptionEn:
      "An isometric hold supported on straight arms at the dip bars with the straight legs raised in front to form an L, for the abs, hip flexors and triceps.",
    instructionsIt: [
      "Afferra le parallele e sollevati a braccia tese, con le spalle basse.",
      "Contrai gli addominali e solleva le gambe tese e unite davanti a te.",
      "Porta le gambe all'orizzontale, con le punte dei piedi tese.",
      "Mantieni la posizione per il tempo stabilito, spingendo le parallele verso il basso.",
    ],
    instructionsEn: [
      "Grip the dip bars and press up to straight arms with your shoulders down.",
      "Brace your abs and raise your straight legs together in front of you.",
      "Bring your legs to horizontal with your toes pointed.",
      "Hold the position for the set time, pushing the bars down.",
    ],
    tipsIt: [
      "Inizia con le ginocchia raccolte al petto e distendi le gambe man mano che migliori.",
      "Non lasciare salire le spalle verso le orecchie.",
    ],
    tipsEn: [
      "Start with your knees tucked to your chest and straighten your legs as you improve.",
      "Do not let your shoulders creep up to your ears.",
    ],
  },
  "repdb:plank-shoulder-tap": {
    nameIt: "Plank con tocco delle spalle",
    nameEn: "Plank Shoulder Tap",
    searchAliases: ["shoulder taps", "high plank shoulder tap", "tocchi delle spalle in plank", "Schultertippen im Stütz", "plancha con toque de hombro"],
    descriptionIt:
      "In plank a braccia tese, si tocca la spalla opposta con una mano alla volta senza ruotare il bacino, per il core profondo, gli obliqui e le spalle.",
    descriptionEn:
      "In a straight-arm plank, you touch the opposite shoulder with one hand at a time without rotating your hips, for the deep core, obliques and shoulders.",
    instructionsIt: [
      "Mettiti in plank a braccia tese con le mani sotto le spalle e i piedi un po' più larghi delle anche.",
      "Contrai addominali e glutei con il corpo dritto.",
      "Solleva una mano e tocca la spalla opposta, mantenendo il bacino fermo.",
      "Riappoggia la mano e ripeti con l'altra, alternando.",
    ],
    instructionsEn: [
      "Get into a straight-arm plank with your hands under your shoulders and your feet a little wider than your hips.",
      "Brace your abs and glutes with your body straight.",
      "Lift one hand and touch the opposite shoulder while keeping your hips still.",
      "Put the hand back down and repeat with the other, alternating.",
    ],
    tipsIt: [
      "Allarga i piedi per rendere l'esercizio più facile, avvicinali per renderlo più difficile.",
      "Muoviti lentamente: il bacino non deve oscillare da un lato all'altro.",
    ],
    tipsEn: [
      "Widen your feet to make it easier, bring them closer to make it harder.",
      "Move slowly: your hips must not sway from side to side.",
    ],
  },
  "repdb:side-plank-hip-dip": {
    nameIt: "Plank laterale con discesa del bacino",
    nameEn: "Side Plank Hip Dip",
    searchAliases: ["side plank dips", "side plank hip drop", "plank laterale dinamico", "Seitstütz mit Hüftsenken", "plancha lateral con descenso de cadera"],
    descriptionIt:
      "Dal plank laterale, si abbassa il bacino verso terra e lo si risolleva, per un lavoro dinamico degli obliqui e del quadrato dei lombi.",
    descriptionEn:
      "From a side plank, you lower your hips towards the floor and raise them again, for dynamic work for the obliques and quadratus lumborum.",
    instructionsIt: [
      "Mettiti in plank laterale sull'avambraccio, con il gomito sotto la spalla e le gambe una sopra l'altra.",
      "Abbassa il bacino lentamente fino a sfiorare il pavimento.",
      "Risolleva il bacino oltre la linea del corpo contraendo gli obliqui, espirando.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Get into a forearm side plank with your elbow under your shoulder and your legs stacked.",
      "Lower your hips slowly until they nearly touch the floor.",
      "Lift your hips back up slightly past your body line by contracting your obliques, breathing out.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Muovi solo il bacino: spalle e piedi restano fermi.",
      "Non lasciare che il busto ruoti in avanti o indietro.",
    ],
    tipsEn: [
      "Move only your hips: your shoulders and feet stay put.",
      "Do not let your torso roll forwards or backwards.",
    ],
  },
  "repdb:stir-the-pot": {
    nameIt: "Stir the pot sulla fitball",
    nameEn: "Stir the Pot",
    searchAliases: ["stability ball stir the pot", "ball stir the pot", "mescolare la pentola", "Topfrühren auf dem Gymnastikball", "remover la olla"],
    descriptionIt:
      "In plank con gli avambracci su una fitball, si disegnano piccoli cerchi con la palla, per un lavoro avanzato anti-estensione e anti-rotazione del core.",
    descriptionEn:
      "In a plank with your forearms on a stability ball, you draw small circles with the ball, for advanced anti-extension and anti-rotation core work.",
    instructionsIt: [
      "Appoggia gli avambracci sulla fitball e distendi le gambe dietro di te in plank, con i piedi alla larghezza delle anche.",
      "Contrai addominali e glutei con il corpo dritto.",
      "Disegna con gli avambracci piccoli cerchi in un senso, senza muovere il bacino.",
      "Dopo metà delle ripetizioni inverti il senso dei cerchi.",
    ],
    instructionsEn: [
      "Rest your forearms on the stability ball and extend your legs behind you into a plank, feet hip-width apart.",
      "Brace your abs and glutes with your body straight.",
      "Draw small circles with your forearms in one direction without moving your hips.",
      "After half the reps, reverse the direction of the circles.",
    ],
    tipsIt: [
      "Cerchi piccoli e lenti: la difficoltà cresce molto con l'ampiezza.",
      "Allarga i piedi per avere più stabilità.",
    ],
    tipsEn: [
      "Keep the circles small and slow: the difficulty grows a lot with their size.",
      "Widen your feet for more stability.",
    ],
  },
  "repdb:russian-twist": {
    nameIt: "Russian twist",
    nameEn: "Russian Twist",
    searchAliases: ["seated twist", "russian twists", "torsioni russe", "Russischer Twist", "giro ruso"],
    descriptionIt:
      "Seduti con il busto inclinato all'indietro e i piedi a terra o sollevati, si ruota il busto da un lato all'altro, per gli obliqui.",
    descriptionEn:
      "Sitting with the torso leaning back and the feet down or raised, you rotate the torso from side to side, for the obliques.",
    instructionsIt: [
      "Siediti a terra con le ginocchia piegate e inclina il busto all'indietro di circa quarantacinque gradi, con la schiena dritta.",
      "Unisci le mani davanti al petto e, se riesci, solleva i piedi da terra.",
      "Ruota il busto verso destra portando le mani accanto al fianco.",
      "Torna al centro e ruota verso sinistra, alternando i lati.",
    ],
    instructionsEn: [
      "Sit on the floor with your knees bent and lean your torso back about forty-five degrees with a straight back.",
      "Clasp your hands in front of your chest and, if you can, lift your feet off the floor.",
      "Rotate your torso to the right, bringing your hands beside your hip.",
      "Return to the center and rotate to the left, alternating sides.",
    ],
    tipsIt: [
      "Ruota con il busto, non solo con le braccia: le spalle seguono le mani.",
      "Non arrotondare la schiena.",
    ],
    tipsEn: [
      "Rotate with your torso, not just your arms: your shoulders follow your hands.",
      "Do not round your back.",
    ],
  },
  "repdb:weighted-russian-twist": {
    nameIt: "Russian twist con palla medica",
    nameEn: "Medicine Ball Russian Twist",
    searchAliases: ["weighted russian twist", "med ball twist", "torsioni russe con peso", "Russischer Twist mit Medizinball", "giro ruso con balón medicinal"],
    descriptionIt:
      "Russian twist tenendo una palla medica tra le mani, per aggiungere carico al lavoro di rotazione degli obliqui.",
    descriptionEn:
      "A Russian twist holding a medicine ball in both hands, adding load to the rotational work of the obliques.",
    instructionsIt: [
      "Siediti a terra con le ginocchia piegate e tieni la palla medica davanti al petto.",
      "Inclina il busto all'indietro di circa quarantacinque gradi con la schiena dritta e solleva i piedi se riesci.",
      "Ruota il busto verso destra e porta la palla accanto al fianco, senza sbatterla a terra.",
      "Torna al centro e ruota verso sinistra, alternando i lati.",
    ],
    instructionsEn: [
      "Sit on the floor with your knees bent and hold the medicine ball in front of your chest.",
      "Lean your torso back about forty-five degrees with a straight back and lift your feet if you can.",
      "Rotate your torso to the right and bring the ball beside your hip without slamming it down.",
      "Return to the center and rotate to the left, alternating sides.",
    ],
    tipsIt: [
      "Tieni la palla vicina al corpo all'inizio: allontanarla aumenta molto la difficoltà.",
      "Usa un peso che ti permetta di ruotare in modo controllato.",
    ],
    tipsEn: [
      "Keep the ball close to your body at first: holding it further out makes it much harder.",
      "Use a weight that lets you rotate under control.",
    ],
  },
  "repdb:pallof-press": {
    nameIt: "Pallof press al cavo",
    nameEn: "Cable Pallof Press",
    searchAliases: ["pallof press", "anti-rotation press", "distensione anti-rotazione al cavo", "Pallof-Press am Kabelzug", "press Pallof en polea"],
    descriptionIt:
      "In piedi di fianco al cavo, si spinge la maniglia in avanti dal petto resistendo alla trazione laterale, per un lavoro anti-rotazione del core profondo e degli obliqui.",
    descriptionEn:
      "Standing side-on to a cable, you press the handle forward from your chest while resisting the sideways pull, for anti-rotation work for the deep core and obliques.",
    instructionsIt: [
      "Regola la carrucola all'altezza del petto e mettiti di fianco alla macchina, a un passo di distanza, con la maniglia al centro del petto.",
      "Piedi alla larghezza delle spalle, ginocchia morbide, addominali e glutei contratti.",
      "Spingi la maniglia in avanti finché le braccia sono distese, senza lasciare che il busto ruoti verso la macchina.",
      "Tieni le braccia distese per un paio di secondi.",
      "Riporta la maniglia al petto con controllo e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Set the pulley at chest height and stand side-on to the machine, a step away, with the handle at the center of your chest.",
      "Feet shoulder-width apart, knees soft, abs and glutes braced.",
      "Press the handle forward until your arms are straight without letting your torso turn towards the machine.",
      "Hold your arms straight for a couple of seconds.",
      "Bring the handle back to your chest under control and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Il lavoro è nel non muoversi: le mani devono restare al centro del corpo.",
      "Allontanati dalla macchina per aumentare la difficoltà senza cambiare il peso.",
    ],
    tipsEn: [
      "The work lies in not moving: your hands must stay in the middle of your body.",
      "Step further from the machine to make it harder without changing the weight.",
    ],
  },
  "repdb:band-pallof-press": {
    nameIt: "Pallof press con elastico",
    nameEn: "Band Pallof Press",
    searchAliases: ["banded pallof press", "band anti-rotation press", "anti-rotazione con elastico", "Pallof-Press mit Widerstandsband", "press Pallof con banda"],
    descriptionIt:
      "Pallof press con un elastico fissato all'altezza del petto, per allenare la resistenza alla rotazione del core ovunque, anche a casa.",
    descriptionEn:
      "A Pallof press with a band anchored at chest height, training the core to resist rotation anywhere, even at home.",
    instructionsIt: [
      "Fissa l'elastico a un appoggio stabile all'altezza del petto e mettiti di fianco, tenendolo con entrambe le mani al centro del petto.",
      "Allontanati finché l'elastico è in tensione e contrai addominali e glutei.",
      "Spingi le mani in avanti fino a distendere le braccia, senza lasciare che il busto ruoti.",
      "Tieni per un paio di secondi e riporta le mani al petto.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Anchor the band to a sturdy support at chest height and stand side-on, holding it with both hands at the center of your chest.",
      "Step away until the band is under tension and brace your abs and glutes.",
      "Press your hands forward until your arms are straight without letting your torso rotate.",
      "Hold for a couple of seconds and bring your hands back to your chest.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "La tensione dell'elastico aumenta allontanandoti dall'ancoraggio.",
      "Puoi eseguirlo anche in ginocchio per ridurre l'aiuto delle gambe.",
    ],
    tipsEn: [
      "The band's tension grows as you step away from the anchor.",
      "You can also do it kneeling to take your legs out of it.",
    ],
  },
  "repdb:cable-woodchop": {
    nameIt: "Taglialegna al cavo dall'alto in basso",
    nameEn: "Cable Woodchop",
    searchAliases: ["high to low cable woodchop", "cable wood chop", "woodchop al cavo", "Holzhacker am Kabelzug", "leñador en polea"],
    descriptionIt:
      "Rotazione del busto in diagonale dall'alto in basso con il cavo alto, come nel gesto di spaccare la legna, per la forza rotazionale degli obliqui.",
    descriptionEn:
      "A diagonal high-to-low torso rotation with a high cable, like chopping wood, for rotational strength in the obliques.",
    instructionsIt: [
      "Regola la carrucola in alto e mettiti di fianco alla macchina, afferrando la maniglia con entrambe le mani sopra la spalla più vicina.",
      "Mettiti con i piedi alla larghezza delle spalle e le ginocchia morbide, le braccia quasi tese.",
      "Tira la maniglia in diagonale verso il basso, fino all'esterno del ginocchio opposto, ruotando il busto e le anche.",
      "Lascia ruotare il piede posteriore seguendo il movimento.",
      "Torna alla posizione di partenza con controllo e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Set the pulley high and stand side-on to the machine, holding the handle with both hands above your near shoulder.",
      "Stand with your feet shoulder-width apart, knees soft and arms nearly straight.",
      "Pull the handle diagonally down to the outside of your opposite knee, rotating your torso and hips.",
      "Let your back foot pivot with the movement.",
      "Return to the start under control and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "La forza viene dalla rotazione del busto e delle anche, non dalle braccia.",
      "Tieni la schiena dritta mentre ruoti.",
    ],
    tipsEn: [
      "The force comes from rotating your torso and hips, not from your arms.",
      "Keep your back straight as you rotate.",
    ],
  },
  "repdb:low-to-high-cable-woodchop": {
    nameIt: "Taglialegna al cavo dal basso verso l'alto",
    nameEn: "Low-to-High Cable Woodchop",
    searchAliases: ["reverse woodchop", "low to high wood chop", "woodchop inverso al cavo", "Holzhacker von unten nach oben", "leñador de abajo arriba en polea"],
    descriptionIt:
      "Rotazione del busto in diagonale dal basso verso l'alto con il cavo basso, che allena gli obliqui insieme alla spinta delle anche.",
    descriptionEn:
      "A diagonal low-to-high torso rotation with a low cable, training the obliques together with the drive of the hips.",
    instructionsIt: [
      "Regola la carrucola in basso e mettiti di fianco alla macchina, afferrando la maniglia con entrambe le mani vicino al ginocchio più vicino.",
      "Piega leggermente le ginocchia, con le braccia quasi tese.",
      "Tira la maniglia in diagonale verso l'alto, sopra la spalla opposta, ruotando il busto e distendendo le anche.",
      "Lascia ruotare il piede posteriore seguendo il movimento.",
      "Torna alla posizione di partenza con controllo e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Set the pulley low and stand side-on to the machine, holding the handle with both hands by your near knee.",
      "Bend your knees slightly with your arms nearly straight.",
      "Pull the handle diagonally up and over your opposite shoulder, rotating your torso and extending your hips.",
      "Let your back foot pivot with the movement.",
      "Return to the start under control and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Parti dalle gambe e dalle anche, poi lascia seguire busto e braccia.",
      "Non inarcare la schiena nella parte alta del movimento.",
    ],
    tipsEn: [
      "Start with your legs and hips, then let your torso and arms follow.",
      "Do not arch your back at the top of the movement.",
    ],
  },
  "repdb:landmine-rotation": {
    nameIt: "Rotazioni al landmine",
    nameEn: "Landmine Rotation",
    searchAliases: ["landmine twist", "landmine rainbow", "arcobaleno al landmine", "Rumpfrotation an der Landmine", "rotación con landmine"],
    descriptionIt:
      "In piedi tenendo l'estremità di un bilanciere fissato al landmine a braccia tese, lo si porta ad arco da un fianco all'altro, per la forza rotazionale degli obliqui.",
    descriptionEn:
      "Standing and holding the end of a landmine barbell with straight arms, you move it in an arc from one hip to the other, for rotational strength in the obliques.",
    instructionsIt: [
      "Mettiti di fronte al landmine con i piedi alla larghezza delle spalle e afferra l'estremità del bilanciere con entrambe le mani all'altezza del petto.",
      "Distendi le braccia davanti a te e contrai gli addominali.",
      "Porta il bilanciere ad arco verso un fianco, ruotando il busto e le anche e lasciando ruotare il piede opposto.",
      "Riporta il bilanciere al centro sopra la testa con controllo e scendi dall'altro lato.",
      "Continua alternando i lati.",
    ],
    instructionsEn: [
      "Face the landmine with your feet shoulder-width apart and grip the end of the bar with both hands at chest height.",
      "Straighten your arms in front of you and brace your abs.",
      "Move the bar in an arc towards one hip, rotating your torso and hips and letting the opposite foot pivot.",
      "Bring the bar back to the center above your head under control and lower it to the other side.",
      "Keep alternating sides.",
    ],
    tipsIt: [
      "Tieni le braccia tese: la rotazione parte da anche e busto.",
      "Inizia con il bilanciere scarico per imparare il movimento.",
    ],
    tipsEn: [
      "Keep your arms straight: the rotation comes from your hips and torso.",
      "Start with an empty bar to learn the movement.",
    ],
  },
  "repdb:dumbbell-side-bend": {
    nameIt: "Flessioni laterali con manubrio",
    nameEn: "Dumbbell Side Bend",
    searchAliases: ["DB side bend", "standing side bend", "piegamenti laterali con manubrio", "Seitbeugen mit Kurzhantel", "flexión lateral con mancuerna"],
    descriptionIt:
      "In piedi con un manubrio in una mano, si flette il busto di lato e lo si raddrizza, per gli obliqui e il quadrato dei lombi.",
    descriptionEn:
      "Standing with a dumbbell in one hand, you bend your torso to the side and straighten it again, for the obliques and quadratus lumborum.",
    instructionsIt: [
      "Stai in piedi con i piedi alla larghezza delle anche e un manubrio in una mano lungo il fianco.",
      "Appoggia l'altra mano sul fianco o dietro la testa.",
      "Fletti il busto di lato verso il manubrio, facendolo scendere lungo la coscia.",
      "Torna dritto contraendo gli obliqui del lato opposto, espirando.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Stand with your feet hip-width apart and a dumbbell in one hand by your side.",
      "Rest the other hand on your hip or behind your head.",
      "Bend your torso sideways towards the dumbbell, letting it slide down your thigh.",
      "Straighten up by contracting the obliques on the opposite side, breathing out.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Muoviti solo di lato, senza piegarti in avanti o ruotare.",
      "Tieni un solo manubrio: con due i pesi si bilanciano e l'esercizio perde efficacia.",
    ],
    tipsEn: [
      "Move only sideways, without bending forward or twisting.",
      "Hold only one dumbbell: with two the weights balance out and the exercise loses its effect.",
    ],
  },
  "repdb:cable-side-bend": {
    nameIt: "Flessioni laterali al cavo",
    nameEn: "Cable Side Bend",
    searchAliases: ["cable lateral bend", "standing cable side bend", "piegamenti laterali al cavo", "Seitbeugen am Kabelzug", "flexión lateral en polea"],
    descriptionIt:
      "In piedi di fianco al cavo basso con la maniglia in mano, ci si flette lateralmente allontanandosi dalla macchina, per gli obliqui e il quadrato dei lombi.",
    descriptionEn:
      "Standing side-on to a low cable with the handle in hand, you bend sideways away from the machine, for the obliques and quadratus lumborum.",
    instructionsIt: [
      "Regola la carrucola in basso e mettiti di fianco alla macchina, con la maniglia nella mano più vicina.",
      "Stai dritto con i piedi alla larghezza delle anche e lascia che il cavo ti pieghi leggermente verso la macchina.",
      "Fletti il busto dal lato opposto contraendo gli obliqui, espirando.",
      "Torna lentamente alla posizione di partenza.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Set the pulley low and stand side-on to the machine with the handle in your near hand.",
      "Stand tall with your feet hip-width apart and let the cable bend you slightly towards the machine.",
      "Bend your torso to the far side by contracting your obliques, breathing out.",
      "Return slowly to the start.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Il cavo mantiene la tensione per tutta l'escursione: controlla soprattutto il ritorno.",
      "Non ruotare il busto e non spostare il bacino di lato.",
    ],
    tipsEn: [
      "The cable keeps tension throughout the range: control the return above all.",
      "Do not twist your torso or shift your hips sideways.",
    ],
  },
  "repdb:medicine-ball-rotational-throw": {
    nameIt: "Lancio rotazionale della palla medica",
    nameEn: "Medicine Ball Rotational Throw",
    searchAliases: ["rotational med ball throw", "med ball scoop toss", "lancio laterale palla medica", "Rotationswurf mit Medizinball", "lanzamiento rotacional con balón medicinal"],
    descriptionIt:
      "Lancio esplosivo della palla medica contro un muro ruotando anche e busto, per la potenza rotazionale degli obliqui.",
    descriptionEn:
      "An explosive medicine ball throw against a wall by rotating the hips and torso, for rotational power in the obliques.",
    instructionsIt: [
      "Mettiti di fianco a un muro solido, a circa un metro di distanza, tenendo la palla medica all'altezza della vita.",
      "Piega leggermente le ginocchia e ruota il busto portando la palla sul fianco lontano dal muro.",
      "Ruota con forza anche e busto verso il muro e lancia la palla con le braccia quasi tese.",
      "Riprendi la palla al rimbalzo e ritorna nella posizione di carico.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Stand side-on to a solid wall, about a meter away, holding the medicine ball at waist height.",
      "Bend your knees slightly and rotate your torso, taking the ball to the hip away from the wall.",
      "Rotate your hips and torso powerfully towards the wall and throw the ball with nearly straight arms.",
      "Catch the ball on the rebound and return to the loaded position.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Il movimento parte dalle gambe e dalle anche: lascia ruotare il piede posteriore.",
      "Usa una palla leggera che rimbalzi bene e non comprometta la velocità del lancio.",
    ],
    tipsEn: [
      "The movement starts from your legs and hips: let your back foot pivot.",
      "Use a light ball that bounces well and does not slow down the throw.",
    ],
  },
  "repdb:mountain-climber": {
    nameIt: "Mountain climber",
    nameEn: "Mountain Climber",
    searchAliases: ["mountain climbers", "running plank", "scalatore", "Bergsteiger", "escalador"],
    descriptionIt:
      "In plank a braccia tese, si portano le ginocchia al petto alternandole rapidamente come in una corsa, per addominali, flessori dell'anca e resistenza.",
    descriptionEn:
      "In a straight-arm plank, you drive your knees to your chest in quick alternation as if running, for the abs, hip flexors and conditioning.",
    instructionsIt: [
      "Mettiti in plank a braccia tese con le mani sotto le spalle e il corpo dritto.",
      "Porta il ginocchio destro verso il petto, tenendo il bacino basso.",
      "Riportalo indietro e contemporaneamente porta avanti il ginocchio sinistro.",
      "Continua alternando le gambe a ritmo sostenuto fino al numero di ripetizioni stabilito.",
    ],
    instructionsEn: [
      "Get into a straight-arm plank with your hands under your shoulders and your body straight.",
      "Drive your right knee towards your chest while keeping your hips low.",
      "Bring it back and at the same time drive your left knee forward.",
      "Keep alternating legs at a brisk pace for the set number of reps.",
    ],
    tipsIt: [
      "Tieni le spalle sopra le mani e il bacino all'altezza delle spalle.",
      "Rallenta se il bacino comincia a sollevarsi o a oscillare.",
    ],
    tipsEn: [
      "Keep your shoulders over your hands and your hips level with your shoulders.",
      "Slow down if your hips start to rise or bounce.",
    ],
  },
  "repdb:jackknife-sit-up": {
    nameIt: "Sit-up a libro",
    nameEn: "Jackknife Sit-Up",
    searchAliases: ["jackknife", "tuck up", "addominali a libro", "Klappmesser mit angezogenen Knien", "abdominales en navaja"],
    descriptionIt:
      "Da supini a corpo disteso, si avvicinano contemporaneamente busto e ginocchia piegate chiudendosi come un libro, per il retto dell'addome e i flessori dell'anca.",
    descriptionEn:
      "From lying stretched out, you bring your torso and bent knees together at the same time, closing like a jackknife, for the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Sdraiati sulla schiena con le gambe distese e le braccia oltre la testa.",
      "Espirando, solleva il busto e porta le ginocchia verso il petto nello stesso momento.",
      "Abbraccia brevemente le ginocchia o portale tra le braccia, in equilibrio sui glutei.",
      "Torna lentamente alla posizione distesa senza appoggiare del tutto braccia e piedi.",
    ],
    instructionsEn: [
      "Lie on your back with your legs straight and your arms past your head.",
      "As you breathe out, lift your torso and draw your knees to your chest at the same time.",
      "Briefly hug your knees or bring them between your arms, balancing on your glutes.",
      "Return slowly to lying without fully resting your arms and feet.",
    ],
    tipsIt: [
      "Tieni la zona lombare sotto controllo quando torni disteso.",
      "Quando diventa facile, passa al V-up a gambe tese.",
    ],
    tipsEn: [
      "Keep your lower back under control as you stretch back out.",
      "Once it gets easy, move on to the straight-leg V-up.",
    ],
  },
  "repdb:stability-ball-pike": {
    nameIt: "Pike sulla fitball",
    nameEn: "Stability Ball Pike",
    searchAliases: ["swiss ball pike", "ball pike up", "carpiato sulla fitball", "Pike auf dem Gymnastikball", "pica en fitball"],
    descriptionIt:
      "In plank a braccia tese con le punte dei piedi su una fitball, si sollevano le anche verso il soffitto a gambe tese, un esercizio avanzato per addominali e spalle.",
    descriptionEn:
      "In a straight-arm plank with your toes on a stability ball, you lift your hips to the ceiling with straight legs, an advanced exercise for the abs and shoulders.",
    instructionsIt: [
      "Mettiti in plank a braccia tese con le mani sotto le spalle e le punte dei piedi sulla fitball.",
      "Contrai gli addominali con il corpo dritto.",
      "Solleva le anche verso il soffitto tenendo le gambe tese, facendo rotolare la palla verso le mani.",
      "Arriva con il bacino sopra le spalle, a forma di V rovesciata.",
      "Torna lentamente in plank senza lasciar cadere il bacino.",
    ],
    instructionsEn: [
      "Get into a straight-arm plank with your hands under your shoulders and your toes on the stability ball.",
      "Brace your abs with your body straight.",
      "Lift your hips towards the ceiling with straight legs, rolling the ball towards your hands.",
      "Finish with your hips over your shoulders in an upside-down V.",
      "Lower slowly back to the plank without letting your hips sag.",
    ],
    tipsIt: [
      "Impara prima le ginocchia al petto sulla fitball.",
      "Spingi il pavimento con le mani e tieni le spalle stabili.",
    ],
    tipsEn: [
      "Learn the stability ball knee tuck first.",
      "Push the floor away with your hands and keep your shoulders stable.",
    ],
  },
  "repdb:stability-ball-knee-tuck": {
    nameIt: "Ginocchia al petto sulla fitball",
    nameEn: "Stability Ball Knee Tuck",
    searchAliases: ["swiss ball knee tuck", "ball jackknife", "raccolta delle ginocchia sulla palla", "Knie zur Brust auf dem Gymnastikball", "recogimiento de rodillas en fitball"],
    descriptionIt:
      "In plank a braccia tese con le tibie su una fitball, si portano le ginocchia verso il petto facendo rotolare la palla, per addominali e flessori dell'anca.",
    descriptionEn:
      "In a straight-arm plank with your shins on a stability ball, you bring your knees towards your chest by rolling the ball in, for the abs and hip flexors.",
    instructionsIt: [
      "Mettiti in plank a braccia tese con le mani sotto le spalle e le tibie appoggiate sulla fitball.",
      "Contrai gli addominali con il corpo dritto.",
      "Porta le ginocchia verso il petto facendo rotolare la palla in avanti, arrotolando leggermente il bacino.",
      "Distendi lentamente le gambe tornando in plank.",
    ],
    instructionsEn: [
      "Get into a straight-arm plank with your hands under your shoulders and your shins on the stability ball.",
      "Brace your abs with your body straight.",
      "Bring your knees towards your chest by rolling the ball forward, curling your pelvis slightly.",
      "Straighten your legs slowly to return to the plank.",
    ],
    tipsIt: [
      "Più i piedi sono lontani dalla palla, più l'esercizio è difficile.",
      "Non lasciare cadere il bacino quando distendi le gambe.",
    ],
    tipsEn: [
      "The further your feet hang off the ball, the harder it gets.",
      "Do not let your hips sag as you straighten your legs.",
    ],
  },
  "repdb:suspension-knee-tuck": {
    nameIt: "Ginocchia al petto al TRX",
    nameEn: "Suspension Knee Tuck",
    searchAliases: ["TRX knee tuck", "TRX crunch", "raccolta delle ginocchia in sospensione", "Knie zur Brust im Schlingentrainer", "recogimiento de rodillas en TRX"],
    descriptionIt:
      "In plank a braccia tese con i piedi nelle staffe di un allenatore in sospensione, si portano le ginocchia al petto, per addominali e flessori dell'anca.",
    descriptionEn:
      "In a straight-arm plank with your feet in the foot cradles of a suspension trainer, you bring your knees to your chest, for the abs and hip flexors.",
    instructionsIt: [
      "Regola le cinghie a circa una spanna da terra e infila i piedi nelle staffe.",
      "Mettiti in plank a braccia tese con le mani sotto le spalle e il corpo dritto.",
      "Porta le ginocchia verso il petto arrotolando leggermente il bacino.",
      "Distendi lentamente le gambe tornando in plank.",
    ],
    instructionsEn: [
      "Set the straps about a hand span from the floor and put your feet in the foot cradles.",
      "Get into a straight-arm plank with your hands under your shoulders and your body straight.",
      "Bring your knees towards your chest, curling your pelvis slightly.",
      "Straighten your legs slowly to return to the plank.",
    ],
    tipsIt: [
      "Tieni le cinghie ferme: evita che oscillino lateralmente.",
      "Spingi il pavimento con le mani per tenere le spalle stabili.",
    ],
    tipsEn: [
      "Keep the straps still: do not let them swing sideways.",
      "Push the floor away with your hands to keep your shoulders stable.",
    ],
  },
  "repdb:cobra-stretch": {
    nameIt: "Posizione del cobra",
    nameEn: "Cobra Stretch",
    searchAliases: ["cobra pose", "bhujangasana", "cobra yoga", "Kobra", "postura de la cobra"],
    descriptionIt:
      "Allungamento statico a pancia in giù in cui si solleva il petto spingendo con le mani e il bacino resta a terra, per gli addominali e i flessori dell'anca.",
    descriptionEn:
      "A static stretch lying face down, lifting the chest by pressing with the hands while the hips stay on the floor, for the abs and hip flexors.",
    instructionsIt: [
      "Sdraiati a pancia in giù con le gambe distese e le mani a terra sotto le spalle.",
      "Premi il bacino e il dorso dei piedi contro il pavimento.",
      "Spingi con le mani e solleva il petto distendendo le braccia quanto è comodo.",
      "Tieni le spalle basse e lo sguardo in avanti e mantieni la posizione per il tempo stabilito.",
    ],
    instructionsEn: [
      "Lie face down with your legs straight and your hands on the floor under your shoulders.",
      "Press your hips and the tops of your feet into the floor.",
      "Push through your hands and lift your chest, straightening your arms as far as is comfortable.",
      "Keep your shoulders down and your gaze forward and hold the position for the set time.",
    ],
    tipsIt: [
      "Il bacino resta a terra: se si stacca, piega di più i gomiti.",
      "Fermati prima di sentire compressione nella zona lombare.",
    ],
    tipsEn: [
      "Your hips stay on the floor: if they lift, bend your elbows more.",
      "Stop before you feel any pinching in your lower back.",
    ],
  },
  "repdb:upward-facing-dog": {
    nameIt: "Cane a testa in su",
    nameEn: "Upward-Facing Dog",
    searchAliases: ["up dog", "urdhva mukha svanasana", "cane a faccia in su", "heraufschauender Hund", "perro boca arriba"],
    descriptionIt:
      "Allungamento statico in appoggio sulle mani e sul dorso dei piedi con le cosce sollevate, che apre addome, flessori dell'anca e petto.",
    descriptionEn:
      "A static stretch supported on the hands and the tops of the feet with the thighs lifted, opening the abs, hip flexors and chest.",
    instructionsIt: [
      "Sdraiati a pancia in giù con il dorso dei piedi a terra e le mani accanto alla parte bassa delle costole.",
      "Spingi con le mani e distendi le braccia sollevando petto, bacino e cosce da terra.",
      "Tieni le spalle basse e lontane dalle orecchie, con il petto aperto in avanti.",
      "Mantieni la posizione per il tempo stabilito, respirando lentamente.",
    ],
    instructionsEn: [
      "Lie face down with the tops of your feet on the floor and your hands beside your lower ribs.",
      "Press through your hands and straighten your arms, lifting your chest, hips and thighs off the floor.",
      "Keep your shoulders down and away from your ears with your chest open forward.",
      "Hold the position for the set time, breathing slowly.",
    ],
    tipsIt: [
      "Contrai leggermente le gambe per non scaricare tutto il peso sulla zona lombare.",
      "Se i polsi danno fastidio, torna alla posizione del cobra.",
    ],
    tipsEn: [
      "Engage your legs slightly so you do not dump all the load into your lower back.",
      "If your wrists complain, go back to the cobra stretch.",
    ],
  },
  "repdb:stability-ball-back-stretch": {
    nameIt: "Allungamento supino sulla fitball",
    nameEn: "Stability Ball Back Stretch",
    searchAliases: ["swiss ball back extension stretch", "ball backbend", "allungamento dell'addome sulla palla", "Rückbeuge auf dem Gymnastikball", "estiramiento de espalda en fitball"],
    descriptionIt:
      "Allungamento statico sdraiati di schiena sopra una fitball con le braccia oltre la testa, che apre addominali, petto e flessori dell'anca.",
    descriptionEn:
      "A static stretch lying back over a stability ball with the arms past the head, opening the abs, chest and hip flexors.",
    instructionsIt: [
      "Siediti sulla fitball e cammina in avanti lasciando rotolare la schiena sulla palla.",
      "Appoggia la zona lombare e la parte alta della schiena sulla palla, con i piedi larghi a terra.",
      "Distendi le braccia oltre la testa e lasciati andare all'indietro seguendo la curva della palla.",
      "Mantieni la posizione per il tempo stabilito, respirando profondamente.",
      "Per uscire, porta il mento verso il petto e cammina indietro con i piedi per tornare seduto.",
    ],
    instructionsEn: [
      "Sit on the stability ball and walk your feet forward, letting your back roll onto the ball.",
      "Rest your lower and upper back on the ball with your feet wide on the floor.",
      "Reach your arms past your head and let yourself drape backwards over the curve of the ball.",
      "Hold the position for the set time, breathing deeply.",
      "To come out, tuck your chin and walk your feet back to return to sitting.",
    ],
    tipsIt: [
      "Tieni i piedi ben larghi per non perdere l'equilibrio.",
      "Se ti gira la testa, sostienila con le mani.",
    ],
    tipsEn: [
      "Keep your feet wide so you do not lose your balance.",
      "If you feel dizzy, support your head with your hands.",
    ],
  },
  "repdb:side-lying-oblique-stretch": {
    nameIt: "Allungamento degli obliqui su un fianco",
    nameEn: "Side-Lying Oblique Stretch",
    searchAliases: ["lying side stretch", "side body stretch", "allungamento laterale del busto", "seitliche Rumpfdehnung im Liegen", "estiramiento de oblicuos tumbado de lado"],
    descriptionIt:
      "Allungamento statico sdraiati su un fianco, allungando il braccio superiore oltre la testa e la gamba superiore all'indietro, per gli obliqui e i dorsali.",
    descriptionEn:
      "A static stretch lying on your side, reaching the top arm past your head and the top leg back, for the obliques and lats.",
    instructionsIt: [
      "Sdraiati su un fianco con le gambe distese e la testa appoggiata sul braccio inferiore.",
      "Porta la gamba superiore dietro quella inferiore, lasciandola scendere verso terra.",
      "Distendi il braccio superiore oltre la testa, allungando tutto il fianco come un arco.",
      "Mantieni la posizione respirando profondamente nel fianco per il tempo stabilito, poi cambia lato.",
    ],
    instructionsEn: [
      "Lie on your side with your legs straight and your head resting on your bottom arm.",
      "Take the top leg behind the bottom one and let it drop towards the floor.",
      "Reach the top arm past your head, lengthening your whole side like a bow.",
      "Hold the position for the set time, breathing deeply into your side, then switch sides.",
    ],
    tipsIt: [
      "Allunga le estremità in direzioni opposte invece di inarcare la schiena.",
      "Rilassa il collo e la spalla superiore.",
    ],
    tipsEn: [
      "Reach your hand and foot in opposite directions instead of arching your back.",
      "Relax your neck and top shoulder.",
    ],
  },
  "repdb:cable-oblique-crunch": {
    nameIt: "Crunch obliquo al cavo",
    nameEn: "Cable Oblique Crunch",
    searchAliases: ["kneeling cable oblique crunch", "cable twisting crunch", "crunch obliquo alla corda", "schräger Crunch am Kabelzug", "encogimiento oblicuo en polea"],
    descriptionIt:
      "In ginocchio sotto il cavo alto con la corda vicino alla testa, si flette il busto ruotando verso un lato, per gli obliqui con un carico regolabile.",
    descriptionEn:
      "Kneeling under a high cable with the rope beside your head, you curl your torso while rotating to one side, for the obliques with an adjustable load.",
    instructionsIt: [
      "Aggancia la corda alla carrucola alta e inginocchiati davanti alla macchina, tenendo le estremità ai lati della testa.",
      "Inclina leggermente le anche in avanti e contrai gli addominali.",
      "Espirando, arrotola il busto verso il basso ruotando e portando un gomito verso il ginocchio opposto.",
      "Torna su lentamente e ripeti verso l'altro lato, oppure completa un lato alla volta.",
    ],
    instructionsEn: [
      "Attach the rope to the high pulley and kneel in front of the machine, holding the ends beside your head.",
      "Tilt your hips slightly forward and brace your abs.",
      "As you breathe out, curl your torso down while rotating, bringing one elbow towards the opposite knee.",
      "Rise slowly and repeat to the other side, or complete one side at a time.",
    ],
    tipsIt: [
      "Le anche restano ferme: la rotazione avviene nel busto.",
      "Non tirare con le braccia, che restano bloccate vicino alla testa.",
    ],
    tipsEn: [
      "Your hips stay still: the rotation happens in your torso.",
      "Do not pull with your arms, which stay locked beside your head.",
    ],
  },
  "repdb:cable-reverse-crunch": {
    nameIt: "Crunch inverso al cavo",
    nameEn: "Cable Reverse Crunch",
    searchAliases: ["lying cable reverse crunch", "cable knee tuck", "crunch inverso con cavigliere", "umgekehrter Crunch am Kabelzug", "encogimiento inverso en polea"],
    descriptionIt:
      "Da supini con i piedi verso il cavo basso e le cavigliere agganciate, si portano le ginocchia al petto sollevando il bacino, per il retto dell'addome con carico regolabile.",
    descriptionEn:
      "Lying on your back with your feet towards a low cable and ankle straps attached, you bring your knees to your chest while lifting your hips, for the rectus abdominis with adjustable load.",
    instructionsIt: [
      "Aggancia le cavigliere alla carrucola bassa e sdraiati con i piedi verso la macchina, abbastanza lontano da tendere il cavo.",
      "Afferra un appoggio dietro la testa o tieni le braccia a terra lungo i fianchi.",
      "Parti con anche e ginocchia piegate a novanta gradi.",
      "Espirando, porta le ginocchia verso il petto arrotolando il bacino e staccando i glutei da terra.",
      "Torna lentamente alla posizione di partenza controllando il cavo.",
    ],
    instructionsEn: [
      "Attach the ankle straps to the low pulley and lie with your feet towards the machine, far enough to tension the cable.",
      "Hold a support behind your head or keep your arms on the floor by your sides.",
      "Start with your hips and knees bent at ninety degrees.",
      "As you breathe out, bring your knees to your chest, curling your pelvis and lifting your glutes off the floor.",
      "Return slowly to the start, controlling the cable.",
    ],
    tipsIt: [
      "Usa un carico leggero: l'escursione è breve e conta il controllo.",
      "Non lasciare che il cavo ti tiri le gambe verso la macchina di scatto.",
    ],
    tipsEn: [
      "Use a light load: the range is short and control is what counts.",
      "Do not let the cable yank your legs back towards the machine.",
    ],
  },
  "repdb:standing-cable-crunch": {
    nameIt: "Crunch al cavo in piedi",
    nameEn: "Standing Cable Crunch",
    searchAliases: ["standing rope crunch", "high cable standing crunch", "crunch in piedi alla corda", "Kabelzug-Crunch stehend", "encogimiento de pie en polea"],
    descriptionIt:
      "In piedi di spalle al cavo alto con la corda sopra le spalle, si flette il busto in avanti con gli addominali, per il retto dell'addome con carico regolabile.",
    descriptionEn:
      "Standing with your back to a high cable and the rope over your shoulders, you curl your torso forward with your abs, for the rectus abdominis with adjustable load.",
    instructionsIt: [
      "Aggancia la corda alla carrucola alta e mettiti di spalle alla macchina, tenendo le estremità sopra le spalle.",
      "Fai un passo in avanti, con i piedi alla larghezza delle anche e le ginocchia morbide.",
      "Espirando, arrotola il busto in avanti e verso il basso avvicinando le costole al bacino.",
      "Tieni la contrazione per un istante.",
      "Torna dritto lentamente, controllando il cavo.",
    ],
    instructionsEn: [
      "Attach the rope to the high pulley and stand with your back to the machine, holding the ends over your shoulders.",
      "Step forward with your feet hip-width apart and your knees soft.",
      "As you breathe out, curl your torso forward and down, bringing your ribs towards your pelvis.",
      "Hold the squeeze for a moment.",
      "Return upright slowly, controlling the cable.",
    ],
    tipsIt: [
      "Arrotola la schiena invece di piegarti dalle anche.",
      "Tieni le braccia ferme: il movimento viene solo dal busto.",
    ],
    tipsEn: [
      "Curl your spine instead of bending at the hips.",
      "Keep your arms still: the movement comes only from your torso.",
    ],
  },
  "repdb:medicine-ball-sit-up": {
    nameIt: "Sit-up con palla medica",
    nameEn: "Medicine Ball Sit-Up",
    searchAliases: ["med ball sit up", "medicine ball situp", "addominali con palla medica", "Sit-up mit Medizinball", "abdominales con balón medicinal"],
    descriptionIt:
      "Sit-up tenendo una palla medica al petto e spingendola sopra la testa in alto, per il retto dell'addome, i flessori dell'anca e le spalle.",
    descriptionEn:
      "A sit-up holding a medicine ball at the chest and pressing it overhead at the top, for the rectus abdominis, hip flexors and shoulders.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra, tenendo la palla medica al petto.",
      "Espirando, arrotola il busto e sali fino a sederti.",
      "In alto, spingi la palla sopra la testa distendendo le braccia.",
      "Riporta la palla al petto e torna giù lentamente srotolando la schiena.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat, holding the medicine ball at your chest.",
      "As you breathe out, curl your torso and come up to sitting.",
      "At the top, press the ball overhead by straightening your arms.",
      "Bring the ball back to your chest and lower slowly, uncurling your back.",
    ],
    tipsIt: [
      "Con un compagno puoi lanciare la palla in alto e riprenderla a ogni ripetizione.",
      "Non slanciarti con la palla per salire.",
    ],
    tipsEn: [
      "With a partner you can throw the ball at the top and catch it on each rep.",
      "Do not swing the ball to get up.",
    ],
  },
  "repdb:weighted-decline-sit-up": {
    nameIt: "Sit-up su panca declinata con disco",
    nameEn: "Weighted Decline Sit-Up",
    searchAliases: ["decline sit up with plate", "weighted decline situp", "sit-up declinato zavorrato", "Sit-up auf der Negativbank mit Gewicht", "abdominales declinados con disco"],
    descriptionIt:
      "Sit-up completo su panca declinata tenendo un disco al petto, una progressione avanzata per il retto dell'addome e i flessori dell'anca.",
    descriptionEn:
      "A full sit-up on a decline bench holding a weight plate to the chest, an advanced progression for the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Siediti sulla panca declinata, blocca i piedi sotto i rulli e tieni il disco stretto al petto.",
      "Sdraiati all'indietro in modo controllato fino a sfiorare la panca.",
      "Espirando, arrotola il busto e sali fino a sederti.",
      "Torna giù lentamente srotolando la schiena sulla panca.",
    ],
    instructionsEn: [
      "Sit on the decline bench, hook your feet under the rollers and hold the plate tight to your chest.",
      "Lie back under control until you nearly touch the bench.",
      "As you breathe out, curl your torso and come up to sitting.",
      "Lower slowly, uncurling your back onto the bench.",
    ],
    tipsIt: [
      "Più il disco è lontano dal petto, più l'esercizio è difficile.",
      "Aumenta carico e inclinazione un po' alla volta.",
    ],
    tipsEn: [
      "The further the plate is from your chest, the harder it gets.",
      "Increase the load and the angle a little at a time.",
    ],
  },
  "repdb:kettlebell-windmill": {
    nameIt: "Windmill con kettlebell",
    nameEn: "Kettlebell Windmill",
    searchAliases: ["KB windmill", "overhead windmill", "mulino a vento con kettlebell", "Kettlebell-Windmühle", "molino con kettlebell"],
    descriptionIt:
      "Con un kettlebell bloccato sopra la testa, ci si piega di lato e in avanti fino a toccare il piede opposto, per gli obliqui, la stabilità della spalla e la mobilità delle anche.",
    descriptionEn:
      "With a kettlebell locked out overhead, you bend sideways and forward to reach the opposite foot, for the obliques, shoulder stability and hip mobility.",
    instructionsIt: [
      "Porta il kettlebell sopra la testa a braccio teso e ruota i piedi di circa quarantacinque gradi dalla parte opposta.",
      "Tieni lo sguardo sul kettlebell e il braccio verticale per tutto il movimento.",
      "Spingi l'anca dal lato del kettlebell verso l'esterno e piegati di lato e in avanti, facendo scendere la mano libera lungo la gamba.",
      "Scendi fin dove riesci con la schiena lunga, tenendo la gamba posteriore quasi tesa.",
      "Risali invertendo il movimento fino a tornare in piedi.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Press the kettlebell overhead with a straight arm and turn your feet about forty-five degrees to the other side.",
      "Keep your eyes on the kettlebell and the arm vertical throughout.",
      "Push the hip on the kettlebell side out and bend sideways and forward, sliding your free hand down your leg.",
      "Go as low as you can with a long spine, keeping the back leg nearly straight.",
      "Reverse the movement to stand back up.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Impara il movimento senza peso o con il kettlebell in basso nella mano libera.",
      "Il braccio con il kettlebell resta bloccato e verticale, come un palo.",
    ],
    tipsEn: [
      "Learn the movement without weight or with the kettlebell low in your free hand.",
      "The kettlebell arm stays locked and vertical, like a pole.",
    ],
  },
  "repdb:weighted-hanging-knee-raise": {
    nameIt: "Sollevamento ginocchia alla sbarra con manubrio",
    nameEn: "Weighted Hanging Knee Raise",
    searchAliases: ["dumbbell hanging knee raise", "weighted knee raise", "ginocchia al petto zavorrate", "Hängendes Knieheben mit Kurzhantel", "elevación de rodillas colgado con mancuerna"],
    descriptionIt:
      "Sollevamento delle ginocchia appesi alla sbarra con un manubrio stretto tra i piedi, per aggiungere carico al lavoro del retto dell'addome e dei flessori dell'anca.",
    descriptionEn:
      "A hanging knee raise with a dumbbell held between the feet, adding load to the work of the rectus abdominis and hip flexors.",
    instructionsIt: [
      "Metti un manubrio leggero in verticale su un rialzo sotto la sbarra e stringilo tra i piedi.",
      "Appenditi alla sbarra con una presa alla larghezza delle spalle e le braccia distese.",
      "Espirando, porta le ginocchia verso il petto arrotolando il bacino, senza perdere il manubrio.",
      "Riabbassa le gambe lentamente senza dondolare.",
      "Al termine, riappoggia il manubrio sul rialzo prima di lasciare la sbarra.",
    ],
    instructionsEn: [
      "Stand a light dumbbell on end on a box under the bar and squeeze it between your feet.",
      "Hang from the bar with a shoulder-width grip and straight arms.",
      "As you breathe out, bring your knees to your chest, curling your pelvis without losing the dumbbell.",
      "Lower your legs slowly without swinging.",
      "When you finish, set the dumbbell back on the box before letting go of the bar.",
    ],
    tipsIt: [
      "Assicurati che sotto di te non ci sia nessuno in caso il manubrio scivoli.",
      "Passa alla versione zavorrata solo quando esegui facilmente quindici ripetizioni pulite a corpo libero.",
    ],
    tipsEn: [
      "Make sure nobody is below you in case the dumbbell slips.",
      "Move to the weighted version only when you can easily do fifteen clean body-weight reps.",
    ],
  },
  "repdb:landmine-rotational-press": {
    nameIt: "Distensione rotazionale al landmine",
    nameEn: "Landmine Rotational Press",
    searchAliases: ["rotational landmine press", "landmine punch", "landmine press con rotazione", "Landmine-Rotationsdrücken", "press rotacional con landmine"],
    descriptionIt:
      "Spinta di un bilanciere fissato al landmine con un braccio, ruotando anche e busto, che collega la forza delle gambe agli obliqui e alla spalla.",
    descriptionEn:
      "A one-arm press of a landmine barbell driven by rotating the hips and torso, linking leg drive to the obliques and shoulder.",
    instructionsIt: [
      "Mettiti di tre quarti rispetto al landmine e tieni l'estremità del bilanciere davanti alla spalla più lontana dall'ancoraggio.",
      "Piega leggermente le ginocchia e carica il peso sulla gamba posteriore, con il busto ruotato verso il bilanciere.",
      "Spingi con la gamba posteriore, ruota anche e busto in avanti e distendi il braccio spingendo il bilanciere in alto e in avanti.",
      "Lascia ruotare il piede posteriore durante la spinta.",
      "Riporta il bilanciere alla spalla con controllo e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Stand at a three-quarter angle to the landmine and hold the end of the bar in front of the shoulder further from the anchor.",
      "Bend your knees slightly and load your back leg, with your torso turned towards the bar.",
      "Drive off the back leg, rotate your hips and torso forward and straighten your arm, pressing the bar up and out.",
      "Let your back foot pivot as you press.",
      "Bring the bar back to your shoulder under control and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Il movimento parte dalle gambe e passa per le anche prima di arrivare al braccio.",
      "Tieni la schiena dritta e le costole basse durante la rotazione.",
    ],
    tipsEn: [
      "The movement starts in your legs and passes through your hips before reaching your arm.",
      "Keep your back straight and your ribs down as you rotate.",
    ],
  },
  "repdb:hanging-oblique-knee-raise": {
    nameIt: "Sollevamento ginocchia obliquo alla sbarra",
    nameEn: "Hanging Oblique Knee Raise",
    searchAliases: ["hanging oblique raise", "side hanging knee raise", "ginocchia laterali alla sbarra", "Hängendes schräges Knieheben", "elevación oblicua de rodillas colgado"],
    descriptionIt:
      "Appesi alla sbarra, si portano le ginocchia verso il petto e verso un lato alternato, per gli obliqui oltre al retto dell'addome.",
    descriptionEn:
      "Hanging from a bar, you bring your knees up towards your chest and across to alternate sides, for the obliques as well as the rectus abdominis.",
    instructionsIt: [
      "Appenditi alla sbarra con una presa alla larghezza delle spalle e le braccia distese.",
      "Attiva le spalle e fermati senza dondolare.",
      "Espirando, solleva le ginocchia piegate ruotando il bacino per portarle verso una spalla.",
      "Riabbassa lentamente le gambe al centro.",
      "Ripeti verso l'altro lato, alternando.",
    ],
    instructionsEn: [
      "Hang from the bar with a shoulder-width grip and straight arms.",
      "Engage your shoulders and settle without swinging.",
      "As you breathe out, raise your bent knees while rotating your pelvis to bring them towards one shoulder.",
      "Lower your legs slowly back to the center.",
      "Repeat to the other side, alternating.",
    ],
    tipsIt: [
      "Fermati completamente in basso per non trasformare il movimento in un'oscillazione.",
      "Ruota il bacino, non solo le ginocchia.",
    ],
    tipsEn: [
      "Come to a full stop at the bottom so the movement does not turn into a swing.",
      "Rotate your pelvis, not just your knees.",
    ],
  },
  "repdb:hollow-body-rock": {
    nameIt: "Hollow rock",
    nameEn: "Hollow Body Rock",
    searchAliases: ["hollow rocks", "hollow body rocking", "barchetta dondolante", "Hohlkörper-Schaukeln", "balanceo en posición hueca"],
    descriptionIt:
      "Dalla tenuta hollow, si dondola avanti e indietro sulla schiena mantenendo la forma rigida, per il retto dell'addome e il core profondo.",
    descriptionEn:
      "From the hollow hold, you rock back and forth on your back while keeping the rigid shape, for the rectus abdominis and deep core.",
    instructionsIt: [
      "Sdraiati sulla schiena e porta il corpo in posizione hollow, con braccia e gambe tese sollevate e la zona lombare a terra.",
      "Contrai addominali e glutei in modo che il corpo diventi un unico blocco.",
      "Dondola in avanti verso le spalle e poi indietro verso il bacino, senza cambiare forma.",
      "Continua per il numero di ripetizioni stabilito.",
    ],
    instructionsEn: [
      "Lie on your back and take the hollow position, with your straight arms and legs raised and your lower back down.",
      "Brace your abs and glutes so your body becomes one solid piece.",
      "Rock forward towards your shoulders and back towards your hips without changing shape.",
      "Keep going for the set number of reps.",
    ],
    tipsIt: [
      "Il dondolio nasce dalla forma del corpo, non da slanci di braccia o gambe.",
      "Se perdi la forma, torna alla tenuta statica.",
    ],
    tipsEn: [
      "The rocking comes from your body shape, not from swinging your arms or legs.",
      "If you lose the shape, go back to the static hold.",
    ],
  },
  "repdb:spiderman-plank": {
    nameIt: "Plank dello spiderman",
    nameEn: "Spiderman Plank",
    searchAliases: ["spiderman plank crunch", "knee to elbow plank", "plank ginocchio al gomito", "Spiderman-Unterarmstütz", "plancha spiderman"],
    descriptionIt:
      "In plank, si porta un ginocchio verso il gomito dello stesso lato, alternando, per gli obliqui, il core profondo e la mobilità delle anche.",
    descriptionEn:
      "In a plank, you bring one knee towards the elbow on the same side, alternating, for the obliques, deep core and hip mobility.",
    instructionsIt: [
      "Mettiti in plank sugli avambracci o a braccia tese, con il corpo dritto.",
      "Porta il ginocchio destro all'esterno verso il gomito destro, sollevando il piede da terra.",
      "Riporta la gamba indietro nella posizione di plank.",
      "Ripeti con la gamba sinistra, alternando.",
    ],
    instructionsEn: [
      "Get into a forearm or straight-arm plank with your body straight.",
      "Bring your right knee out to the side towards your right elbow, lifting the foot off the floor.",
      "Take the leg back to the plank position.",
      "Repeat with your left leg, alternating.",
    ],
    tipsIt: [
      "Tieni il bacino basso e fermo mentre la gamba si muove.",
      "Muoviti lentamente per sentire lavorare gli obliqui.",
    ],
    tipsEn: [
      "Keep your hips low and still as the leg moves.",
      "Move slowly to feel your obliques work.",
    ],
  },
  "repdb:band-woodchop": {
    nameIt: "Taglialegna con elastico",
    nameEn: "Band Woodchop",
    searchAliases: ["banded woodchop", "resistance band wood chop", "woodchop con elastico", "Holzhacker mit Widerstandsband", "leñador con banda"],
    descriptionIt:
      "Rotazione del busto in diagonale con un elastico fissato in alto o in basso, per la forza rotazionale degli obliqui con un attrezzo semplice.",
    descriptionEn:
      "A diagonal torso rotation with a band anchored high or low, for rotational strength in the obliques with simple equipment.",
    instructionsIt: [
      "Fissa l'elastico a un appoggio stabile in alto e mettiti di fianco, afferrandolo con entrambe le mani sopra la spalla più vicina.",
      "Allontanati finché l'elastico è in tensione, con i piedi alla larghezza delle spalle e le ginocchia morbide.",
      "Tira l'elastico in diagonale verso il basso, fino all'esterno del ginocchio opposto, ruotando busto e anche.",
      "Torna alla posizione di partenza con controllo.",
      "Completa le ripetizioni e cambia lato.",
    ],
    instructionsEn: [
      "Anchor the band to a sturdy support up high and stand side-on, holding it with both hands above your near shoulder.",
      "Step away until the band is under tension, feet shoulder-width apart and knees soft.",
      "Pull the band diagonally down to the outside of your opposite knee, rotating your torso and hips.",
      "Return to the start under control.",
      "Finish the repetitions and switch sides.",
    ],
    tipsIt: [
      "Puoi fissare l'elastico in basso ed eseguire il movimento dal basso verso l'alto.",
      "Tieni le braccia quasi tese e lascia lavorare il busto.",
    ],
    tipsEn: [
      "You can anchor the band low and do the movement from low to high.",
      "Keep your arms nearly straight and let your torso do the work.",
    ],
  },
  "repdb:standing-trunk-rotation": {
    nameIt: "Rotazioni del busto in piedi",
    nameEn: "Standing Trunk Rotation",
    searchAliases: ["standing torso twist", "trunk twists", "torsioni del busto", "Rumpfdrehen im Stehen", "rotación de tronco de pie"],
    descriptionIt:
      "Mobilità dinamica a tempo in cui si ruota il busto da un lato all'altro a braccia rilassate, per scaldare obliqui e muscoli della schiena.",
    descriptionEn:
      "A timed dynamic mobility drill rotating the torso from side to side with relaxed arms, warming up the obliques and back muscles.",
    instructionsIt: [
      "Stai in piedi con i piedi alla larghezza delle spalle e le ginocchia morbide.",
      "Lascia le braccia rilassate o tienile piegate davanti al petto.",
      "Ruota il busto da un lato all'altro in modo fluido, lasciando seguire testa e braccia.",
      "Aumenta gradualmente l'ampiezza e continua per il tempo stabilito.",
    ],
    instructionsEn: [
      "Stand with your feet shoulder-width apart and your knees soft.",
      "Let your arms hang loose or hold them bent in front of your chest.",
      "Rotate your torso from side to side smoothly, letting your head and arms follow.",
      "Gradually increase the range and keep going for the set time.",
    ],
    tipsIt: [
      "Tieni il bacino quasi fermo, rivolto in avanti.",
      "Evita rotazioni brusche: cerca un movimento ritmico e morbido.",
    ],
    tipsEn: [
      "Keep your hips almost still, facing forward.",
      "Avoid jerky twists: aim for a soft, rhythmic movement.",
    ],
  },
};
