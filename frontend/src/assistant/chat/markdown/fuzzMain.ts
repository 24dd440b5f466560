// bench/fuzz's markdown target.
//   npx tsx fuzzMain.ts SECONDS [SEED] [ARTIFACT_PREFIX]   a run; each breaking input is written to ARTIFACT_PREFIX<n>.md
//   npx tsx fuzzMain.ts --check FILE...                    reads and checks the given answers again
// Prints libFuzzer-like final stats and exits 1 when an input broke a rule.
import { readFileSync, writeFileSync } from "node:fs";
import { FLOOR_MS, MS_PER_KB, checkOne, fuzz } from "./fuzz";

const describe = (text: string): string => (text.length > 200 ? `${JSON.stringify(text.slice(0, 200))}… (${text.length} characters)` : JSON.stringify(text));

function check(files: string[]): number {
  let failed = 0;
  for (const file of files) {
    const text = readFileSync(file, "utf8");
    const { ms, problem } = checkOne(text);
    console.log(`${file}: ${text.length} characters, ${ms.toFixed(0)} ms${problem ? `: fuzz check failed: ${problem}` : ", ok"}`);
    if (problem) failed += 1;
  }
  return failed > 0 ? 1 : 0;
}

function run(seconds: number, seed: number, artifactPrefix: string | undefined): number {
  const figures = fuzz(seconds, seed);
  console.log(`seed ${seed}; limit ${FLOOR_MS} ms + ${MS_PER_KB} ms per KB`);
  console.log(`stat::number_of_executed_units: ${figures.inputs}`);
  console.log(`stat::average_exec_per_sec: ${Math.round(figures.inputs / Math.max(figures.seconds, 1))}`);
  console.log(`stat::bytes_read: ${figures.bytes}`);
  console.log(`stat::worst_ms_per_kb: ${figures.worstMsPerKb.toFixed(3)}`);
  console.log(`stat::slowest_input: ${figures.slowestMs.toFixed(0)} ms for ${figures.slowestLength} characters`);
  figures.findings.slice(0, 10).forEach((finding, index) => {
    console.log(`fuzz check failed: ${finding.problem}: ${describe(finding.input)}`);
    if (artifactPrefix) {
      const file = `${artifactPrefix}${index}.md`;
      writeFileSync(file, finding.input);
      console.log(`Test unit written to ${file}`);
    }
  });
  return figures.findings.length > 0 ? 1 : 0;
}

const args = process.argv.slice(2);
process.exit(args[0] === "--check" ? check(args.slice(1)) : run(Number(args[0] ?? 60), Number(args[1] ?? Date.now() % 2 ** 31), args[2]));
