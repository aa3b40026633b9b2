// SPDX-License-Identifier: MIT
// The page's whole press as its script makes it: four fields encoded to
// UTF-8, one call through embind, the answer with the comparison back as
// JavaScript objects. Runs the one-file core under Node.
// Usage: node embind_press.mjs CORE_SINGLE_JS
import { readFileSync } from "node:fs";

const createCore = new Function(`${readFileSync(process.argv[2], "utf8")}\nreturn createCore;`)();
const core = await createCore();
const encoder = new TextEncoder();
const inputs = [];
for (let i = 0; i < 1024; ++i) {
  inputs.push([String(1 + ((i * 7919) % 200000)), String(1 + ((i * 104729) % 200000)), String(1 + (i % 100000)),
    String(i % 2000), (i % 11) - 1, (i & 1) === 1]);
}
const press = ([ore, crystal, count, sell, type, blessed]) =>
  core.Press(encoder.encode(ore), encoder.encode(crystal), encoder.encode(count), encoder.encode(sell), type,
    blessed, ",");
let best = Infinity;
for (let round = 0; round < 5; ++round) {
  const start = performance.now();
  for (let i = 0; i < 2000; ++i) {
    press(inputs[i % inputs.length]);
  }
  best = Math.min(best, ((performance.now() - start) * 1e6) / 2000);
}
console.log(`page press through embind: ${best.toFixed(0)} ns`);
