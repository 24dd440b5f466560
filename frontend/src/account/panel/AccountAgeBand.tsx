import { useEffect, useState } from "react";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { updateAccountAgeBand } from "../accountApi";
import { AGE_POLICY_CHANGED_EVENT, AGE_POLICY_KEY, loadAgePolicy, type AgeBand } from "../agePolicy";
import { AgeBandSelect } from "../signIn/AgeBandSelect";

const storedBand = (): AgeBand | "" => loadAgePolicy()?.band ?? "";

/** The account's age band, following every change of the stored policy. */
export function AccountAgeBand({ disabled }: { disabled: boolean }) {
  const { t } = useI18n();
  const [band, setBand] = useState<AgeBand | "">(storedBand);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState(false);

  useEffect(() => {
    const follow = () => setBand(storedBand());
    const onStorage = (event: StorageEvent) => (event.key === null || event.key === AGE_POLICY_KEY) && follow();
    window.addEventListener(AGE_POLICY_CHANGED_EVENT, follow);
    window.addEventListener("storage", onStorage);
    return () => {
      window.removeEventListener(AGE_POLICY_CHANGED_EVENT, follow);
      window.removeEventListener("storage", onStorage);
    };
  }, []);

  const choose = async (next: AgeBand) => {
    if (busy || next === band) return;
    setBusy(true);
    setError(false);
    try {
      await updateAccountAgeBand(next);
    } catch {
      setError(true);
    } finally {
      setBusy(false);
      setBand(storedBand());
    }
  };

  return (
    <div className="stack-form">
      <AgeBandSelect id="account-panel-age-band" value={band} disabled={disabled || busy} onChange={(next) => void choose(next)} />
      {error && (
        <p className="account-error" role="alert">
          {t("age.updateError")}
        </p>
      )}
    </div>
  );
}
