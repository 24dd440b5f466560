import { dateText } from "../../shell/dates";
import { useI18n } from "../../shell/i18n/LanguageProvider";
import { HabitIcon, useTrackerState } from "../../tracker";
import { streakCount } from "./todayRules";

/** "{count} days in a row" with a flame, from two days on. */
export default function HomeStreak({ now }: { now: Date }) {
  const { t } = useI18n();
  const { recentDays } = useTrackerState();
  const count = streakCount(recentDays.days, dateText(now));
  if (count <= 1) return null;
  return (
    <p className="home-streak">
      <HabitIcon iconKey="flame" color="currentColor" size={16} />
      {t("home.hero.streak", { count })}
    </p>
  );
}
