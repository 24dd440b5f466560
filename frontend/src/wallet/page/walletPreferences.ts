// The wallet's switches kept in local storage.
import { readStoredText, writeStoredText } from "../../shell/storage";
import { BALANCES_HIDDEN_KEY, FORECAST_INCLUDE_SUBSCRIPTIONS_KEY, INVESTMENTS_INCLUDE_IN_TOTALS_KEY } from "../constants";

export const loadBalancesHidden = () => readStoredText(BALANCES_HIDDEN_KEY) === "true";
export const saveBalancesHidden = (hidden: boolean) => writeStoredText(BALANCES_HIDDEN_KEY, hidden ? "true" : "false");

/** Counted unless stored "false". */
export const loadInvestmentsCounted = () => readStoredText(INVESTMENTS_INCLUDE_IN_TOTALS_KEY) !== "false";
export const saveInvestmentsCounted = (counted: boolean) => writeStoredText(INVESTMENTS_INCLUDE_IN_TOTALS_KEY, counted ? "true" : "false");

/** Included unless stored "false". */
export const loadIncludeSubscriptions = () => readStoredText(FORECAST_INCLUDE_SUBSCRIPTIONS_KEY) !== "false";
export const saveIncludeSubscriptions = (include: boolean) => writeStoredText(FORECAST_INCLUDE_SUBSCRIPTIONS_KEY, include ? "true" : "false");
