import { legalPage, type LegalPageId, type LegalPageRecord, type LegalSection } from "./legalPage";

const UPDATED_LABEL = "Ultimo aggiornamento";

const AGE_AND_ACCESS: LegalSection = {
  title: "Età e accesso",
  body: [
    "Puoi usare Kelvara offline a qualsiasi età. Le funzioni online (account, sincronizzazione, ricerca alimenti, libreria ricette, importazioni, controllo aggiornamenti e font web) sono disponibili dai 16 anni. L'assistente AI e la pubblicazione di ricette sono disponibili dai 18 anni.",
    "L'app conserva la fascia d'età che dichiari (meno di 16, da 16 a 17, adulto), la data della dichiarazione e da dove proviene (la tua dichiarazione o il tuo account). Sotto i 16 anni l'app non si collega mai alla rete.",
  ],
};

const CONTACT = "Domande e richieste: support@kelvara.app.\nKelvara è pubblicata da Dravin.";

const PRIVACY = legalPage(
  { eyebrow: "Privacy", title: "Privacy Policy di Kelvara", updatedLabel: UPDATED_LABEL, updatedAt: "28 settembre 2026" },
  AGE_AND_ACCESS,
  [
    {
      title: "Titolare del trattamento",
      body: [
        "Dravin, che pubblica Kelvara, è titolare dei dati che arrivano al servizio Kelvara. I dati che restano sul tuo computer sono sotto il tuo solo controllo.",
      ],
    },
    {
      title: "Tipo di applicazione",
      body: [
        "Kelvara è un'app desktop. Bacheche, tracker, allenamenti, alimentazione, portafoglio, libri, obiettivi, armadio e mappa dei file vivono in file di database sul tuo computer. Nulla esce finché non attivi una funzione che usa la rete: un account con sincronizzazione, l'assistente AI, la ricerca alimenti e la libreria ricette, o un'importazione da un altro servizio.",
      ],
    },
    {
      title: "Dati trattati",
      body: [
        "Sul tuo computer: i dati che inserisci, le foto che aggiungi, le tue preferenze e i risultati delle scansioni delle cartelle di backup.",
        "Con un account: il tuo indirizzo e-mail, la password quando accedi o la cambi (inviata su una connessione cifrata), i dispositivi che usi, la fascia d'età e, se la attivi, l'autenticazione a due fattori.",
        "Con la sincronizzazione: i moduli che scegli, cifrati sul dispositivo prima dell'invio (vedi la sezione 6).",
        "Con l'assistente AI: i tuoi messaggi, i messaggi precedenti della chat, un riepilogo dei dati della sezione in cui ti trovi e le foto o i file che alleghi.",
        "Con la ricerca alimenti, i codici a barre e la libreria ricette: le parole che cerchi e gli elementi che apri o pubblichi.",
      ],
    },
    {
      title: "Finalità del trattamento",
      body: [
        "Solo per darti le funzioni che usi: gestire l'account, sincronizzare i dispositivi, rispondere alle tue domande, trovare alimenti e ricette e tenere sicuro il servizio. Niente pubblicità, niente profilazione, nessuna vendita di dati.",
      ],
    },
    {
      title: "Base giuridica",
      body: [
        "L'erogazione delle funzioni che chiedi (esecuzione di un contratto); il tuo consenso per l'assistente AI, che dai nell'app e puoi revocare smettendo di usarlo; il nostro legittimo interesse a proteggere il servizio dagli abusi.",
      ],
    },
    {
      title: "Sincronizzazione e cifratura",
      body: [
        "I dati sincronizzati sono cifrati sul tuo dispositivo con AES-GCM, con una chiave che hanno solo i tuoi dispositivi, protetta dalla tua password e da un codice di recupero. Il servizio conserva righe cifrate che non può leggere, insieme a ciò che serve per consegnarle: nomi delle tabelle, identificativi delle righe, orari e l'elenco dei tuoi dispositivi.",
        "Le righe delle tabelle di tipo evento restano sul servizio per circa 90 giorni. Quando elimini un dato resta un record di eliminazione, così anche gli altri dispositivi lo eliminano; l'app cancella quelli già inviati dopo 30 giorni.",
      ],
    },
    {
      title: "Conservazione dei dati",
      body: [
        "I dati locali restano finché non li elimini o non rimuovi le cartelle dell'app. I dati dell'account restano finché l'account esiste e vengono eliminati quando lo chiudi, salvo ciò che la legge ci obbliga a conservare. Le chat con l'AI sono salvate sul tuo computer.",
      ],
    },
    {
      title: "Destinatari e servizi esterni",
      body: [
        "Il servizio Kelvara e i fornitori che lo ospitano. Se li colleghi: FatSecret (diario alimentare) e Hevy (registro allenamenti) ricevono le tue richieste con le chiavi che fornisci; valgono le loro informative. Google riceve il tuo accesso se scegli l'accesso con Google. Gli indirizzi web che apri si aprono nel tuo browser.",
      ],
    },
    {
      title: "Trasferimenti internazionali",
      body: [
        "Se il servizio o un servizio esterno che scegli tratta dati fuori dal tuo Paese, lo fa con le garanzie richieste dalla legge.",
      ],
    },
    {
      title: "Sicurezza",
      body: [
        "Le connessioni sono cifrate. Token e chiavi sono custoditi nell'archivio credenziali del sistema operativo, non in file in chiaro. Gli aggiornamenti si installano solo se la loro firma è valida.",
      ],
    },
    {
      title: "Diritti dell'utente",
      body: [
        "Puoi chiedere di vedere, correggere, esportare o cancellare i dati del tuo account, opporti al trattamento o revocare il consenso, e presentare reclamo all'autorità di protezione dei dati. I dati locali puoi esportarli e cancellarli da solo in qualsiasi momento.",
      ],
    },
    {
      title: "Modifiche",
      body: ["Quando questa informativa cambia, cambia anche la data qui sopra. Le modifiche importanti vengono mostrate nell'app."],
    },
    { title: "Contatti", body: [CONTACT] },
  ],
);

const COOKIE = legalPage(
  { eyebrow: "Cookie", title: "Cookie Policy di Kelvara", updatedLabel: UPDATED_LABEL, updatedAt: "30 Giugno 2026" },
  {
    title: "Applicazione desktop",
    body: [
      "Kelvara funziona sul tuo computer e non usa cookie pubblicitari, di analisi o di profilazione. Non ti segue tra i siti web.",
    ],
  },
  [
    {
      title: "Archiviazione tecnica usata dall'app",
      body: [
        "L'app conserva alcuni valori tecnici nel proprio archivio locale: la lingua, se hai completato la presentazione e le guide, le preferenze dell'intestazione e delle sezioni, la modalità debug e lo stato dell'accesso e della sincronizzazione.",
        "I segreti, come i token di accesso e le chiavi di sincronizzazione, non stanno mai lì: sono custoditi nell'archivio credenziali del sistema operativo.",
      ],
    },
    {
      title: "Risorse di rete e pagine esterne",
      body: [
        "Dai 16 anni l'app carica un font web da un servizio di font, che vede il tuo indirizzo IP come per ogni richiesta web. Le immagini da indirizzi web (ricette della libreria, capi dell'armadio) si caricano allo stesso modo. I link ad altri siti si aprono nel browser, secondo l'informativa di quel sito.",
      ],
    },
    {
      title: "Consenso",
      body: [
        "L'archiviazione descritta serve al funzionamento dell'app e non richiede consenso. Le funzioni online partono solo quando le usi.",
      ],
    },
    {
      title: "Gestire l'archivio locale",
      body: [
        "Uscire dall'account cancella la sessione. Rimuovere la cartella dei dati dell'app cancella tutto ciò che l'app ha salvato su questo computer; le voci dell'archivio credenziali si rimuovono con lo strumento del portachiavi del sistema.",
      ],
    },
    { title: "Contatti", body: [CONTACT] },
  ],
);

const TERMS = legalPage(
  { eyebrow: "Termini", title: "Termini e Condizioni di Kelvara", updatedLabel: UPDATED_LABEL, updatedAt: "28 settembre 2026" },
  AGE_AND_ACCESS,
  [
    {
      title: "Fornitore e ambito",
      body: [
        "Questi termini riguardano l'app desktop Kelvara e il servizio Kelvara, forniti da Dravin. Usando l'app li accetti.",
      ],
    },
    {
      title: "App local-first e dati dell'utente",
      body: [
        "I tuoi dati sono tuoi e restano sul tuo computer. Tenerne una copia spetta a te: esporta i backup dalle impostazioni e conservali in un posto sicuro.",
      ],
    },
    {
      title: "Sincronizzazione",
      body: [
        "La sincronizzazione richiede un account e vale per i moduli che scegli. Custodisci password e codice di recupero: senza di essi nessuno, nemmeno noi, può leggere i tuoi dati sincronizzati.",
      ],
    },
    {
      title: "Assistente AI",
      body: [
        "L'assistente è per adulti, usa crediti e può sbagliare. Controlla ciò che propone prima di applicarlo; i suoi consigli su salute, denaro e allenamento non sono consulenze professionali.",
      ],
    },
    {
      title: "Servizi esterni",
      body: [
        "Le importazioni da FatSecret e Hevy, l'accesso con Google e le pagine aperte nel browser sono forniti da altri, secondo i loro termini.",
      ],
    },
    {
      title: "Uso consentito",
      body: [
        "Non abusare del servizio: niente tentativi di intrusione o di sovraccarico, niente accesso ai dati altrui, niente pubblicazione di contenuti illeciti o non tuoi.",
      ],
    },
    {
      title: "Aggiornamenti e modifiche",
      body: [
        "L'app controlla gli aggiornamenti firmati e li installa quando sei d'accordo. Possiamo modificare l'app, il servizio e questi termini; la data qui sopra indica la versione più recente.",
      ],
    },
    {
      title: "Disponibilità e responsabilità",
      body: [
        "Lavoriamo per tenere il servizio disponibile ma non possiamo promettere che non si fermi mai. L'app funziona offline anche senza. Nei limiti di legge non rispondiamo di danni indiretti; nulla qui limita i tuoi diritti di consumatore.",
      ],
    },
    {
      title: "Cessazione",
      body: [
        "Puoi smettere di usare il servizio e chiudere l'account in qualsiasi momento. Possiamo sospendere un account che viola questi termini.",
      ],
    },
    {
      title: "Legge applicabile e contatti",
      body: [
        "Questi termini seguono la legge del Paese dell'editore, senza togliere le tutele della legge del Paese in cui vivi.",
        CONTACT,
      ],
    },
  ],
);

export const ITALIAN_LEGAL_PAGES: Readonly<Record<LegalPageId, LegalPageRecord>> = {
  privacy: PRIVACY,
  cookie: COOKIE,
  terms: TERMS,
};
