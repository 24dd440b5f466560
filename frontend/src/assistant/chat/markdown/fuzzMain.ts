// bench/fuzz's markdown target: node --import tsx fuzzMain.ts SECONDS [SEED]
// Prints libFuzzer-like final stats and exits 1 when an input broke a rule.
import { FLOOR_MS, MS_PER_KB, fuzz } from "./fuzz";

const seconds = Number(process.argv[2] ?? 60);
const seed = Number(process.argv[3] ?? Date.now() % 2 ** 31);
const figures = fuzz(seconds, seed);
const elapsed = Math.max(seconds, 1);
console.log(`seed ${seed}; limit ${FLOOR_MS} ms + ${MS_PER_KB} ms per KB`);
console.log(`stat::number_of_executed_units: ${figures.inputs}`);
console.log(`stat::average_exec_per_sec: ${Math.round(figures.inputs / elapsed)}`);
console.log(`stat::bytes_read: ${figures.bytes}`);
console.log(`stat::worst_ms_per_kb: ${figures.worstMsPerKb.toFixed(3)}`);
for (const finding of figures.findings.slice(0, 10)) console.log(`fuzz check failed: ${finding.problem}: ${finding.input}`);
process.exit(figures.findings.length > 0 ? 1 : 0);
