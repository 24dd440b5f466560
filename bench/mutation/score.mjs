// Prints the mutation score of each group from Stryker's JSON report: killed (or timed out)
// among the mutants that ran or had no test, and the survivors by file and line. Mutants run
// only outside a test (module constants, and code run by a file's beforeAll) are left out of
// the score as Stryker ignores them; their number is printed beside it.
import { readFileSync } from "node:fs";
import { GROUPS, INTEGRATION_TESTS } from "./groups.mjs";

const [reportPath, listSurvivors] = [process.argv[2], process.argv.includes("--survivors")];
const report = JSON.parse(readFileSync(reportPath, "utf8"));
const asRegExp = (glob) => new RegExp(`(^|/)${glob.replace(/[.+^${}()|[\]\\]/g, "\\$&").replace(/\*/g, "[^/]*")}$`);
const groupOf = (file) => Object.entries(GROUPS).find(([, globs]) => globs.some((glob) => asRegExp(glob).test(file)))?.[0];

const counted = new Set(["Killed", "Timeout", "Survived", "NoCoverage"]);
const totals = new Map();
const survivors = [];
for (const [file, { mutants }] of Object.entries(report.files)) {
  const group = groupOf(file) ?? "other";
  const entry = totals.get(group) ?? { killed: 0, valid: 0, ignored: 0 };
  for (const mutant of mutants) {
    if (mutant.status === "Ignored") entry.ignored += 1;
    if (!counted.has(mutant.status)) continue;
    entry.valid += 1;
    if (mutant.status === "Killed" || mutant.status === "Timeout") entry.killed += 1;
    else survivors.push(`${file}:${mutant.location.start.line} ${mutant.mutatorName} ${mutant.status} ${JSON.stringify(mutant.replacement ?? "")}`);
  }
  totals.set(group, entry);
}
const line = (group, { killed, valid, ignored }) =>
  `mutation: ${group.padEnd(20)} ${((100 * killed) / Math.max(1, valid)).toFixed(1).padStart(5)}%  (${killed} of ${valid} killed; ${ignored} ignored)`;
let all = { killed: 0, valid: 0, ignored: 0 };
for (const [group, entry] of totals) {
  console.log(line(group, entry));
  all = { killed: all.killed + entry.killed, valid: all.valid + entry.valid, ignored: all.ignored + entry.ignored };
}
console.log(line("all", all));
// A test file that does not load in Stryker's copy of the front end runs no test, silently.
const ran = Object.keys(report.testFiles ?? {});
const chosen = process.env.MUTATION_GROUPS ? process.env.MUTATION_GROUPS.split(",") : Object.keys(GROUPS);
for (const file of chosen.flatMap((group) => INTEGRATION_TESTS[group] ?? []))
  if (!ran.some((name) => name.endsWith(file))) console.log(`mutation: warning: ${file} ran no test (it did not load in the copy Stryker runs)`);
if (listSurvivors) for (const line of survivors) console.log(`survived: ${line}`);
