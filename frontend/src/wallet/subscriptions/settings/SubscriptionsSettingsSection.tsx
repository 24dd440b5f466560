import { useState } from "react";
import { useI18n } from "../../../shell/i18n/LanguageProvider";
import { useSubscriptionActions } from "../page/subscriptionsActions";
import { subscriptionsStore } from "../store";
import { DEFAULT_SUBSCRIPTION_CATEGORY_COLOR } from "../types";
import "../../styles/wallet-common.css";
import "../../styles/wallet-settings.css";

/** The subscription categories: colours, additions and deletions. */
export default function SubscriptionsSettingsSection() {
  const { t } = useI18n();
  const { categories, subscriptions } = subscriptionsStore.use();
  const actions = useSubscriptionActions();
  const [label, setLabel] = useState("");
  const [color, setColor] = useState(DEFAULT_SUBSCRIPTION_CATEGORY_COLOR);
  return (
    <div className="wallet-settings">
      <header className="settings-panel__header">
        <p className="eyebrow">{t("settings.eyebrow")}</p>
        <h2>{t("settings.subscriptions.title")}</h2>
      </header>
      <section className="settings-card wallet-settings__card">
        <h3>{t("settings.subscriptions.categories")}</h3>
        <p className="wallet-hint">{t("settings.subscriptions.description")}</p>
        {categories.length === 0 ? (
          <p className="empty-panel">{t("subscriptions.categories.empty")}</p>
        ) : (
          <ul className="wallet-category-manager">
            {categories.map((category) => {
              const used = subscriptions.filter((subscription) => subscription.category === category.key).length;
              return (
                <li key={category.key} className="wallet-category-row">
                  <input
                    type="color"
                    value={/^#[0-9a-f]{6}$/i.test(category.color) ? category.color : DEFAULT_SUBSCRIPTION_CATEGORY_COLOR}
                    aria-label={t("wallet.category.colorOf", { name: category.label })}
                    onChange={(event) => void actions.setCategoryColor(category.key, event.target.value)}
                  />
                  <span className="wallet-category-row__label">{category.label}</span>
                  <span className="wallet-hint">{t("subscriptions.categories.count", { count: used })}</span>
                  <button
                    type="button"
                    className="btn-danger"
                    aria-label={t("wallet.category.deleteOf", { name: category.label })}
                    onClick={() => void actions.deleteCategory(category.key).catch(() => undefined)}
                  >
                    ×
                  </button>
                </li>
              );
            })}
          </ul>
        )}
        <form
          className="wallet-category-form"
          onSubmit={(event) => void (async () => {
            event.preventDefault();
            if (label.trim() === "") return;
            try {
              await actions.addCategory(label, color);
              setLabel("");
            } catch {
              // the banner shows the message
            }
          })()}
        >
          <input value={label} placeholder={t("subscriptions.categories.name")} aria-label={t("subscriptions.categories.name")} onChange={(event) => setLabel(event.target.value)} />
          <input type="color" value={color} aria-label={t("wallet.category.color")} onChange={(event) => setColor(event.target.value)} />
          <button type="submit" className="btn-primary" disabled={label.trim() === ""}>
            {t("common.add")}
          </button>
        </form>
      </section>
    </div>
  );
}
