// Draws the guided layer that is active; each one's code loads only when it shows.
import { Suspense } from "react";
import { lazyView } from "../shell/lazyView";
import type { Guidance } from "./useGuidance";

const OnboardingOverlay = lazyView(() => import("./onboarding/OnboardingOverlay"));
const TrackerIntroduction = lazyView(() => import("./intro/TrackerIntroduction"));
const WalletTutorial = lazyView(() => import("./tutorials/WalletTutorial"));
const BoardTutorial = lazyView(() => import("./tutorials/BoardTutorial"));
const TutorialCard = lazyView(() => import("./cards/TutorialCard"));

export function GuidanceLayers({ guidance }: { guidance: Guidance }) {
  if (guidance.onboardingOpen)
    return (
      <Suspense fallback={null}>
        <OnboardingOverlay onComplete={guidance.completeOnboarding} />
      </Suspense>
    );
  return (
    <Suspense fallback={null}>
      {guidance.trackerStep !== null && (
        <TrackerIntroduction step={guidance.trackerStep} onStep={guidance.setTrackerStep} onFinish={guidance.finishTrackerIntro} />
      )}
      {guidance.walletStep !== null && (
        <WalletTutorial step={guidance.walletStep} onStep={guidance.setWalletStep} onFinish={guidance.finishWalletTutorial} />
      )}
      {guidance.boardStep !== null && (
        <BoardTutorial step={guidance.boardStep} onStep={guidance.setBoardStep} onFinish={guidance.finishBoardTutorial} />
      )}
      {guidance.card !== null && <TutorialCard key={guidance.card} card={guidance.card} onDismiss={guidance.dismissCard} />}
    </Suspense>
  );
}
