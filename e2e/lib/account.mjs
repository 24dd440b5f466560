// Steps the account and sync tests share: buttons found by their text, and leaving no account
// or sync behind for the next test file.
import { eventually } from "./app.mjs";

// Clicks the enabled button whose trimmed text is `label` inside `within`, once it is there.
export async function clickButton(app, label, within = "body") {
  const button = await eventually(
    () =>
      app.script(
        `return [...document.querySelectorAll(arguments[0] + " button")].find((b) => b.textContent.trim() === arguments[1] && !b.disabled) ?? null;`,
        within,
        label,
      ),
    { timeout: 20000, message: `the button "${label}"` },
  );
  await button.click();
}

// The next test files share this desktop session: remove the sign-in, sync and age values and
// give the web view time to write its local storage to disk (it does so about once a second).
export async function forgetAccount(app) {
  await app
    ?.script("for (const key of Object.keys(localStorage)) if (key === 'kelvara.authState' || key.startsWith('kelvara.sync') || key.startsWith('kelvara.age')) localStorage.removeItem(key);")
    .catch(() => {});
  await new Promise((resolve) => setTimeout(resolve, 2500));
}
