import { useEffect, useState } from "react";
import { FATSECRET_TUTORIAL_URL } from "../../build-settings";
import { openUrl } from "../../host";
import { errorText } from "../../shell/errorText";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { useShell } from "../../shell/ShellContext";
import { SettingsCard, SettingsNote, SettingsSectionHeader } from "../../shell/settings/SettingsCard";
import type { PlannerMealSlot } from "../constants";
import { finishFatSecretOauth, startFatSecretOauth } from "../fatsecret/commands";
import {
  loadFatSecretCredentials,
  saveFatSecretConsumerCredentials,
  saveFatSecretOauthTokens,
  savePlannerMealTimes,
  savePlannerVisibleMeals,
  setFatSecretLinkEnabled,
} from "../repository";
import { nutritionStore } from "../store";
import { FatSecretLinkDialog } from "./FatSecretLinkDialog";
import { LINK_MESSAGES } from "./linkMessages";
import { MealTimesDialog, PlannerMealsDialog, toggledSlots } from "./PlannerPreferenceDialogs";
import "../styles/nutrition.css";

interface PendingLink {
  requestToken: string;
  requestTokenSecret: string;
  authorizeUrl: string;
}

const openInBrowser = (url: string) => void openUrl(url).catch((error: unknown) => console.error("Opening the browser failed", error));

/** The settings panel's nutrition section: the FatSecret link and the planner preferences. */
export default function NutritionSettingsSection() {
  const { t } = useI18n();
  const shell = useShell();
  const preferences = nutritionStore.use();
  const [consumerKey, setConsumerKey] = useState("");
  const [consumerSecret, setConsumerSecret] = useState("");
  const [linked, setLinked] = useState(false);
  const [note, setNote] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [connecting, setConnecting] = useState(false);
  const [pending, setPending] = useState<PendingLink | null>(null);
  const [linkDialogOpen, setLinkDialogOpen] = useState(false);
  const [preferenceDialog, setPreferenceDialog] = useState<"meals" | "times" | null>(null);

  useEffect(() => {
    let alive = true;
    loadFatSecretCredentials().then(
      (credentials) => {
        if (!alive) return;
        setConsumerKey(credentials.consumerKey);
        setConsumerSecret(credentials.consumerSecret);
        setLinked(credentials.oauthToken !== "" && credentials.oauthSecret !== "");
      },
      (error: unknown) => console.error("Loading the FatSecret credentials failed", error),
    );
    return () => {
      alive = false;
    };
  }, []);

  const fail = (notice: string, noteText: string) => {
    shell.reportError(notice);
    setNote(noteText);
  };

  const toggleLink = async (on: boolean) => {
    const previous = preferences.isFatSecretLinkEnabled;
    nutritionStore.update({ isFatSecretLinkEnabled: on });
    try {
      await setFatSecretLinkEnabled(on);
    } catch (error) {
      console.error(LINK_MESSAGES.toggleFailed, error);
      nutritionStore.update({ isFatSecretLinkEnabled: previous });
      fail(LINK_MESSAGES.toggleFailed, LINK_MESSAGES.saveFailedNote);
    }
  };

  const saveCredentials = async () => {
    setSaving(true);
    try {
      await saveFatSecretConsumerCredentials({ consumerKey: consumerKey.trim(), consumerSecret: consumerSecret.trim() });
      setNote(LINK_MESSAGES.credentialsSaved);
    } catch (error) {
      console.error(LINK_MESSAGES.credentialsFailed, error);
      fail(LINK_MESSAGES.credentialsFailed, LINK_MESSAGES.saveFailedNote);
    } finally {
      setSaving(false);
    }
  };

  const connect = async () => {
    if (consumerKey.trim() === "" || consumerSecret.trim() === "") {
      setNote(LINK_MESSAGES.credentialsMissing);
      return;
    }
    setConnecting(true);
    try {
      await saveFatSecretConsumerCredentials({ consumerKey: consumerKey.trim(), consumerSecret: consumerSecret.trim() });
      const started = await startFatSecretOauth(consumerKey.trim(), consumerSecret.trim());
      setPending({ requestToken: started.requestToken, requestTokenSecret: started.requestTokenSecret, authorizeUrl: started.authorizeUrl });
      setLinkDialogOpen(true);
      openInBrowser(started.authorizeUrl);
      setNote(LINK_MESSAGES.browserOpened);
    } catch (error) {
      console.error(LINK_MESSAGES.startFailed, error);
      fail(LINK_MESSAGES.startFailed, LINK_MESSAGES.startFailedNote + errorText(error));
    } finally {
      setConnecting(false);
    }
  };

  const complete = async (verifier: string) => {
    if (verifier.trim() === "") {
      setNote(LINK_MESSAGES.verifierMissing);
      return;
    }
    if (!pending) return;
    try {
      const finished = await finishFatSecretOauth({
        consumerKey: consumerKey.trim(),
        consumerSecret: consumerSecret.trim(),
        requestToken: pending.requestToken,
        requestTokenSecret: pending.requestTokenSecret,
        verifier: verifier.trim(),
      });
      await saveFatSecretConsumerCredentials({ consumerKey: consumerKey.trim(), consumerSecret: consumerSecret.trim() });
      await saveFatSecretOauthTokens({ oauthToken: finished.oauthToken, oauthSecret: finished.oauthTokenSecret });
      setLinked(true);
      setNote(LINK_MESSAGES.linked);
      setPending(null);
      setLinkDialogOpen(false);
    } catch (error) {
      console.error(LINK_MESSAGES.finishFailed, error);
      fail(LINK_MESSAGES.finishFailed, LINK_MESSAGES.finishFailedNote + errorText(error));
    }
  };

  const toggleSlot = async (slot: PlannerMealSlot, on: boolean) => {
    const previous = preferences.plannerVisibleMeals;
    const next = toggledSlots(previous, slot, on);
    nutritionStore.update({ plannerVisibleMeals: next });
    try {
      await savePlannerVisibleMeals(next);
      setNote(LINK_MESSAGES.plannerMealsSaved);
    } catch (error) {
      console.error(LINK_MESSAGES.plannerMealsFailed, error);
      nutritionStore.update({ plannerVisibleMeals: previous });
      fail(LINK_MESSAGES.plannerMealsFailed, LINK_MESSAGES.saveFailedNote);
    }
  };

  const changeTime = async (slot: PlannerMealSlot, time: string) => {
    const previous = preferences.plannerMealTimes;
    const next = { ...previous, [slot]: time.trim() === "" ? previous[slot] : time.trim() };
    nutritionStore.update({ plannerMealTimes: next });
    try {
      await savePlannerMealTimes(next);
      setNote(LINK_MESSAGES.mealTimesSaved);
    } catch (error) {
      console.error(LINK_MESSAGES.mealTimesFailed, error);
      nutritionStore.update({ plannerMealTimes: previous });
      fail(LINK_MESSAGES.mealTimesFailed, LINK_MESSAGES.saveFailedNote);
    }
  };

  const on = preferences.isFatSecretLinkEnabled;
  return (
    <div className="nutrition-settings">
      <SettingsSectionHeader eyebrow={t("settings.sidebar.nutrition")} title={t("settings.nutrition.title")} />
      <SettingsCard title={t("settings.nutrition.fatSecretLink.title")} description={t("settings.nutrition.description")}>
        <label className="nutrition-switch">
          <input type="checkbox" role="switch" checked={on} onChange={(event) => void toggleLink(event.target.checked)} />
          <span>
            <strong>{t("settings.nutrition.fatSecretLink.title")}</strong>
            <span className="nutrition-muted">{t("settings.nutrition.fatSecretLink.description")}</span>
          </span>
        </label>
        {on && (
          <form
            className="stack-form nutrition-settings__form"
            onSubmit={(event) => {
              event.preventDefault();
              if (!saving) void saveCredentials();
            }}
          >
            <button type="button" className="nutrition-link" onClick={() => openInBrowser(FATSECRET_TUTORIAL_URL)} disabled={FATSECRET_TUTORIAL_URL === ""}>
              {t("nutrition.import.tutorialLink")}
            </button>
            <label>
              {t("settings.nutrition.consumerKey")}
              <input type="password" value={consumerKey} autoComplete="off" spellCheck={false} placeholder={t("settings.nutrition.consumerKeyPlaceholder")} onChange={(event) => setConsumerKey(event.target.value)} />
            </label>
            <label>
              {t("settings.nutrition.consumerSecret")}
              <input type="password" value={consumerSecret} autoComplete="off" spellCheck={false} placeholder={t("settings.nutrition.consumerSecretPlaceholder")} onChange={(event) => setConsumerSecret(event.target.value)} />
            </label>
            <div className="modal-actions">
              <button type="submit" className="btn-secondary" disabled={saving}>
                {t(saving ? "settings.nutrition.saving" : "settings.nutrition.saveCredentials")}
              </button>
              <button type="button" className="btn-primary" disabled={connecting || consumerKey.trim() === "" || consumerSecret.trim() === ""} onClick={() => void connect()}>
                {t(connecting ? "settings.nutrition.connecting" : "settings.nutrition.connect")}
              </button>
            </div>
            <p className="nutrition-muted" data-testid="fatsecret-status">
              {t("settings.nutrition.connectionStatus", { status: t(linked ? "settings.nutrition.connected" : "settings.nutrition.notConnected") })}
            </p>
          </form>
        )}
        {note && <SettingsNote>{note}</SettingsNote>}
      </SettingsCard>
      <div className="settings-action-grid">
        <button type="button" className="settings-card nutrition-action-card" onClick={() => setPreferenceDialog("meals")}>
          <strong>{t("settings.nutrition.plannerMeals.title")}</strong>
          <span className="nutrition-muted">{t("settings.nutrition.plannerMeals.description")}</span>
        </button>
        <button type="button" className="settings-card nutrition-action-card" onClick={() => setPreferenceDialog("times")}>
          <strong>{t("settings.nutrition.mealTimes.title")}</strong>
          <span className="nutrition-muted">{t("settings.nutrition.mealTimes.description")}</span>
        </button>
      </div>
      {linkDialogOpen && pending && (
        <FatSecretLinkDialog authorizeUrl={pending.authorizeUrl} onReopen={() => openInBrowser(pending.authorizeUrl)} onComplete={complete} onClose={() => setLinkDialogOpen(false)} />
      )}
      {preferenceDialog === "meals" && <PlannerMealsDialog visible={preferences.plannerVisibleMeals} onToggle={(slot, value) => void toggleSlot(slot, value)} onClose={() => setPreferenceDialog(null)} />}
      {preferenceDialog === "times" && <MealTimesDialog visible={preferences.plannerVisibleMeals} times={preferences.plannerMealTimes} onChange={(slot, time) => void changeTime(slot, time)} onClose={() => setPreferenceDialog(null)} />}
    </div>
  );
}
