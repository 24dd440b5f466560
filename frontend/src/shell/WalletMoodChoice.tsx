import { useShell } from "./ShellContext";
import { useI18n } from "./i18n/LanguageProvider";
import { WALLET_MOOD_COLORS, WALLET_MOODS } from "./walletMood";
import "./walletMoodChoice.css";

/** The four wallet moods as a radio group; choosing one applies and stores it at once. */
export function WalletMoodChoice({ label }: { label: string }) {
  const { t } = useI18n();
  const shell = useShell();
  return (
    <div className="wallet-moods" role="radiogroup" aria-label={label}>
      {WALLET_MOODS.map((mood) => (
        <button
          key={mood}
          type="button"
          role="radio"
          aria-checked={shell.walletMood === mood}
          className={shell.walletMood === mood ? "wallet-mood is-active" : "wallet-mood"}
          style={{ ["--mood-color" as string]: WALLET_MOOD_COLORS[mood] }}
          onClick={() => shell.setWalletMood(mood)}
        >
          <span className="wallet-mood__swatch" aria-hidden="true" />
          {t(`wallet.mood.${mood}`)}
        </button>
      ))}
    </div>
  );
}
