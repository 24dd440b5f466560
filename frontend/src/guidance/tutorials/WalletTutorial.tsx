// The wallet's first-visit tutorial: what it holds, its colour, and its actions menu.
import { useShell } from "../../shell/ShellContext";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { WALLET_MOOD_COLORS } from "../../shell/walletMood";
import { WalletMoodChoice } from "../../shell/WalletMoodChoice";
import { IntroCard } from "../spotlight/IntroCard";
import { SpotlightLayer } from "../spotlight/SpotlightLayer";
import "../guidance.css";

export const WALLET_MENU_SELECTOR = ".wallet-page .app-overflow-menu";

export interface TutorialProps {
  step: number;
  onStep: (step: number) => void;
  onFinish: () => void;
}

export default function WalletTutorial({ step, onStep, onFinish }: TutorialProps) {
  const { t } = useI18n();
  const shell = useShell();
  const tint = WALLET_MOOD_COLORS[shell.walletMood];
  const progress = { current: step + 1, total: 3 };
  const next = (
    <button type="button" className="intro-button intro-button--primary" onClick={() => onStep(step + 1)}>
      {t("intro.next")}
    </button>
  );

  let title = t("intro.wallet.title");
  let content = (
    <ul className="intro-card__list">
      <li>{t("intro.wallet.movements")}</li>
      <li>{t("intro.wallet.categories")}</li>
      <li>{t("intro.wallet.investments")}</li>
    </ul>
  );
  let actions = next;
  if (step === 1) {
    title = t("intro.wallet.moodTitle");
    content = (
      <>
        <p className="intro-card__text">{t("intro.wallet.moodHint")}</p>
        <WalletMoodChoice label={t("intro.wallet.moodTitle")} />
      </>
    );
  } else if (step === 2) {
    title = t("intro.wallet.menu");
    content = <></>;
    actions = (
      <button type="button" className="intro-button intro-button--primary" onClick={onFinish}>
        {t("intro.start")}
      </button>
    );
  }

  return (
    <SpotlightLayer
      target={step === 2 ? WALLET_MENU_SELECTOR : null}
      tint={tint}
      radius={step === 2 ? 999 : 18}
      padding={step === 2 ? 9 : 8}
      label={`${t("intro.label")}: ${title}`}
    >
      <IntroCard stepKey={step} progress={progress} segments title={title} actions={actions}>
        {content}
      </IntroCard>
    </SpotlightLayer>
  );
}
