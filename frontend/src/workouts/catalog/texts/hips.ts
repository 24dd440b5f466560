// Texts of the hip, glute and hamstring exercises; see chest.ts for how to write them.
import type { ExerciseTexts } from "../types";

export const TEXTS: Readonly<Record<string, ExerciseTexts>> = {
  "repdb:glute-bridge": {
    nameIt: "Ponte glutei",
    nameEn: "Glute Bridge",
    searchAliases: ["hip bridge", "bridge", "ponte per i glutei", "Beckenheben", "puente de glúteos"],
    descriptionIt:
      "Esercizio a corpo libero da supini che solleva il bacino estendendo l'anca e allena soprattutto i glutei.",
    descriptionEn:
      "A body-weight exercise lying on your back that lifts the hips by extending them and mainly trains the glutes.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra alla larghezza dei fianchi.",
      "Appoggia le braccia lungo i fianchi e contrai gli addominali.",
      "Spingi con i talloni e solleva il bacino finché spalle, anche e ginocchia sono allineate.",
      "Stringi i glutei in alto per un secondo.",
      "Riabbassa il bacino lentamente fino a sfiorare il pavimento.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat, hip-width apart.",
      "Rest your arms by your sides and brace your abs.",
      "Drive through your heels and lift your hips until your shoulders, hips and knees line up.",
      "Squeeze your glutes at the top for one second.",
      "Lower your hips slowly until they almost touch the floor.",
    ],
    tipsIt: [
      "Non inarcare la zona lombare in alto: l'estensione viene dalle anche.",
      "Se senti lavorare soprattutto i femorali, avvicina i piedi ai glutei.",
    ],
    tipsEn: [
      "Do not arch your lower back at the top: the extension comes from the hips.",
      "If you mostly feel your hamstrings, bring your feet closer to your glutes.",
    ],
  },
  "repdb:barbell-glute-bridge": {
    nameIt: "Ponte glutei con bilanciere",
    nameEn: "Barbell Glute Bridge",
    searchAliases: ["barbell hip bridge", "loaded glute bridge", "ponte con bilanciere", "Langhantel-Beckenheben", "Puente de Glúteos con Barra"],
    descriptionIt:
      "Estensione dell'anca da terra con un bilanciere appoggiato sul bacino, per caricare i glutei con pesi elevati.",
    descriptionEn:
      "A hip extension from the floor with a barbell resting across the hips, loading the glutes heavily.",
    instructionsIt: [
      "Siediti a terra e fai rotolare il bilanciere, protetto da un cuscinetto, fino alla piega delle anche.",
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra alla larghezza dei fianchi.",
      "Afferra il bilanciere ai lati per tenerlo fermo e contrai gli addominali.",
      "Spingi con i talloni e solleva il bacino finché spalle, anche e ginocchia sono allineate.",
      "Tieni la contrazione dei glutei per un istante, poi riabbassa il bacino con controllo.",
    ],
    instructionsEn: [
      "Sit on the floor and roll the padded barbell up to the crease of your hips.",
      "Lie on your back with your knees bent and your feet flat, hip-width apart.",
      "Hold the bar at the sides to keep it steady and brace your abs.",
      "Drive through your heels and lift your hips until your shoulders, hips and knees line up.",
      "Hold the glute squeeze for a moment, then lower your hips under control.",
    ],
    tipsIt: [
      "Usa un cuscinetto o un tappetino arrotolato sotto il bilanciere per proteggere il bacino.",
      "Tieni il mento leggermente verso il petto per evitare di inarcare la schiena.",
      "Con dischi di diametro pieno è più facile far passare il bilanciere sopra le gambe.",
    ],
    tipsEn: [
      "Use a pad or a rolled mat under the bar to protect your hips.",
      "Keep your chin slightly tucked to avoid arching your back.",
      "Full-size plates make it easier to roll the bar over your legs.",
    ],
  },
  "repdb:single-leg-glute-bridge": {
    nameIt: "Ponte gluteo a gamba singola",
    nameEn: "Single-Leg Glute Bridge",
    searchAliases: ["one-leg glute bridge", "single leg hip bridge", "ponte monopodalico", "einbeiniges Beckenheben", "puente de glúteo a una pierna"],
    descriptionIt:
      "Variante del ponte glutei su una sola gamba che raddoppia il carico sul gluteo e mette alla prova la stabilità del bacino.",
    descriptionEn:
      "A one-leg version of the glute bridge that doubles the load on each glute and challenges pelvic stability.",
    instructionsIt: [
      "Sdraiati sulla schiena con le ginocchia piegate e i piedi a terra.",
      "Distendi una gamba in avanti, tenendo le cosce parallele.",
      "Spingi con il tallone della gamba a terra e solleva il bacino finché spalla, anca e ginocchio sono allineati.",
      "Mantieni il bacino orizzontale, senza lasciarlo ruotare verso il lato della gamba sollevata.",
      "Riabbassa lentamente e completa le ripetizioni prima di cambiare lato.",
    ],
    instructionsEn: [
      "Lie on your back with your knees bent and your feet flat.",
      "Straighten one leg out in front, keeping your thighs parallel.",
      "Drive through the heel of the planted foot and lift your hips until shoulder, hip and knee line up.",
      "Keep your pelvis level without letting it drop towards the raised leg.",
      "Lower slowly and finish the repetitions before switching sides.",
    ],
    tipsIt: [
      "Appoggia le mani sulle anche per accorgerti se il bacino si inclina.",
      "Se il femorale crampa, avvicina il piede al gluteo.",
    ],
    tipsEn: [
      "Rest your hands on your hips to feel whether your pelvis tilts.",
      "If your hamstring cramps, bring the foot closer to your glutes.",
    ],
  },
};
