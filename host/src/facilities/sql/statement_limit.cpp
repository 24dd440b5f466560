/*
 * Words the error for a statement stopped at its time budget, naming that budget.
 */
#include "facilities/sql/statement_limit.h"

#include "platform/duration_text.h"

namespace kelvara::sql {

std::string overtime_text(std::chrono::milliseconds budget) {
  return "the statement ran for more than " + describe_duration(budget) + " and was stopped";
}

}  // namespace kelvara::sql
