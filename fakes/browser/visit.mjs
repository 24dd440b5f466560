#!/usr/bin/env node
// Stands in for the desktop's browser in tests: visits the address it is asked to open and
// follows redirects (up to 10), as a browser does on a consent page that answers at once.
// Each address is appended to $KELVARA_VISITED_URLS when that is set.
import { appendFileSync } from "node:fs";

let address = process.argv[2];
for (let hop = 0; address && hop < 10; hop += 1) {
  if (process.env.KELVARA_VISITED_URLS) appendFileSync(process.env.KELVARA_VISITED_URLS, `${address}\n`);
  const answer = await fetch(address, { redirect: "manual" });
  await answer.arrayBuffer();
  const next = answer.headers.get("location");
  address = next ? new URL(next, address).toString() : undefined;
}
