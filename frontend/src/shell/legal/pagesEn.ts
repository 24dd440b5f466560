import { legalPage, type LegalPageId, type LegalPageRecord, type LegalSection } from "./legalPage";

const UPDATED = { updatedLabel: "Last updated", updatedAt: "September 28, 2026" };

const AGE_AND_ACCESS: LegalSection = {
  title: "Age and access",
  body: [
    "You can use Kelvara offline at any age. Online features (account, sync, food search, the recipe library, imports, update checks and the web font) are available from age 16. The AI assistant and publishing recipes are available from age 18.",
    "The app keeps the age range you declare (under 16, 16 to 17, adult), the date you declared it and where it came from (your own declaration or your account). Under 16 the app does not contact the network at all.",
  ],
};

const CONTACT = "Questions and requests: support@kelvara.app.\nKelvara is published by Dravin.";

const PRIVACY = legalPage(
  { eyebrow: "Privacy", title: "Kelvara Privacy Policy", ...UPDATED },
  AGE_AND_ACCESS,
  [
    {
      title: "Data controller",
      body: [
        "Dravin, the publisher of Kelvara, is responsible for the data that reaches the Kelvara service. Data that stays on your computer is under your control alone.",
      ],
    },
    {
      title: "Type of application",
      body: [
        "Kelvara is a desktop app. Your boards, tracker, workouts, nutrition, wallet, reading list, goals, wardrobe and file inventory live in database files on your computer. Nothing leaves it unless you switch on a feature that needs the network: an account with sync, the AI assistant, online food search and the recipe library, or an import from another service.",
      ],
    },
    {
      title: "Data processed",
      body: [
        "On your computer: the records you enter, photos you add, your preferences, and the results of backup-folder scans.",
        "With an account: your e-mail address, your password when you sign in or change it (sent over an encrypted connection), the devices you use, your age range and, if you turn it on, two-factor settings.",
        "With sync: the modules you choose, encrypted on your device before they are sent (see section 6).",
        "With the AI assistant: your messages, the earlier messages of the chat, a summary of the records of the section you are in, and any photos or files you attach.",
        "With food search, barcodes and the recipe library: your search words and the items you open or publish.",
      ],
    },
    {
      title: "Purposes of processing",
      body: [
        "Only to give you the features you use: keeping your account, syncing your devices, answering your questions, finding foods and recipes, and keeping the service secure. No advertising, no profiling, no sale of data.",
      ],
    },
    {
      title: "Legal basis",
      body: [
        "Providing the features you ask for (performance of a contract); your consent for the AI assistant, which you give in the app and can withdraw by no longer using it; our legitimate interest in protecting the service against abuse.",
      ],
    },
    {
      title: "Sync and encryption",
      body: [
        "Synced records are encrypted on your device with AES-GCM using a key that only your devices hold, protected by your password and a recovery code. The service stores encrypted rows it cannot read, together with what it needs to deliver them: table names, row identifiers, times and your device list.",
        "Rows of event-like tables are kept on the service for about 90 days. When you delete a record, a deletion record is kept so your other devices delete it too; the app clears those it has sent after 30 days.",
      ],
    },
    {
      title: "Data retention",
      body: [
        "Local data stays until you delete it or remove the app's folders. Account data stays while your account exists and is deleted when you close it, except what the law requires us to keep. AI chats are stored on your computer.",
      ],
    },
    {
      title: "Recipients and outside services",
      body: [
        "The Kelvara service and the providers that host it. If you connect them: FatSecret (food diary) and Hevy (workout log) receive your requests with the keys you give; their own policies apply. Google receives your sign-in if you choose Google sign-in. Web addresses you open are opened in your browser.",
      ],
    },
    {
      title: "International transfers",
      body: [
        "Where the service or an outside service you choose processes data outside your country, it does so under the safeguards the law requires.",
      ],
    },
    {
      title: "Security",
      body: [
        "Connections are encrypted. Tokens and keys are kept in your operating system's credential store, not in plain files. Updates are installed only when their signature checks out.",
      ],
    },
    {
      title: "User rights",
      body: [
        "You can ask to see, correct, export or delete your account data, object to processing or withdraw consent, and complain to your data protection authority. Your local data you can export and delete yourself at any time.",
      ],
    },
    {
      title: "Changes",
      body: ["When this policy changes, the date above changes too. Important changes are shown in the app."],
    },
    { title: "Contact", body: [CONTACT] },
  ],
);

const COOKIE = legalPage(
  { eyebrow: "Cookie", title: "Kelvara Cookie Policy", ...UPDATED },
  {
    title: "Desktop application",
    body: [
      "Kelvara runs on your computer and uses no advertising, analytics or profiling cookies. It does not track you across websites.",
    ],
  },
  [
    {
      title: "Technical storage used by the app",
      body: [
        "The app keeps a few technical values in its own local storage: your language, whether you completed the introduction and the guides, your header and section preferences, debug mode, and the state of your sign-in and sync.",
        "Secrets such as sign-in tokens and sync keys are never kept there: they live in your operating system's credential store.",
      ],
    },
    {
      title: "Network resources and external pages",
      body: [
        "From age 16 the app loads a web font from a font service, which sees your IP address like any web request. Pictures from web addresses (library recipes, wardrobe items) load the same way. Links to other sites open in your browser, under that site's own policy.",
      ],
    },
    {
      title: "Consent",
      body: [
        "The storage above is needed for the app to work, so it needs no consent. Online features start only when you use them.",
      ],
    },
    {
      title: "Managing local storage",
      body: [
        "Signing out clears your session. Removing the app's data folder clears everything the app stored on this computer; entries in the credential store can be removed with your system's keyring tool.",
      ],
    },
    { title: "Contact", body: [CONTACT] },
  ],
);

const TERMS = legalPage(
  { eyebrow: "Terms", title: "Kelvara Terms and Conditions", ...UPDATED },
  AGE_AND_ACCESS,
  [
    {
      title: "Provider and scope",
      body: [
        "These terms cover the Kelvara desktop app and the Kelvara service, provided by Dravin. By using the app you accept them.",
      ],
    },
    {
      title: "Local-first app and user data",
      body: [
        "Your records are yours and stay on your computer. You are responsible for keeping copies: export backups from the settings and keep them somewhere safe.",
      ],
    },
    {
      title: "Sync",
      body: [
        "Sync needs an account and works for the modules you choose. Keep your password and recovery code safe: without them nobody, not even us, can read your synced data.",
      ],
    },
    {
      title: "AI assistant",
      body: [
        "The assistant is for adults, uses credits and may be wrong. Check what it proposes before applying it; health, money and training advice from it is not professional advice.",
      ],
    },
    {
      title: "Outside services",
      body: [
        "Imports from FatSecret and Hevy, Google sign-in and pages opened in your browser are provided by others, under their own terms.",
      ],
    },
    {
      title: "Acceptable use",
      body: [
        "Do not misuse the service: no attempts to break in, overload it, read others' data or publish content that is unlawful or not yours.",
      ],
    },
    {
      title: "Updates and changes",
      body: [
        "The app checks for signed updates and installs them when you agree. We may change the app, the service and these terms; the date above shows the latest version.",
      ],
    },
    {
      title: "Availability and liability",
      body: [
        "We work to keep the service available but cannot promise it never stops. The app works offline without it. To the extent the law allows, we are not liable for indirect losses; nothing here limits your rights as a consumer.",
      ],
    },
    {
      title: "Termination",
      body: [
        "You can stop using the service and close your account at any time. We may suspend an account that breaks these terms.",
      ],
    },
    {
      title: "Governing law and contact",
      body: [
        "These terms follow the law of the publisher's country, without taking away the protection of the law of the country where you live.",
        CONTACT,
      ],
    },
  ],
);

export const ENGLISH_LEGAL_PAGES: Readonly<Record<LegalPageId, LegalPageRecord>> = {
  privacy: PRIVACY,
  cookie: COOKIE,
  terms: TERMS,
};
