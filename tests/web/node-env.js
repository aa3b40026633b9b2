// SPDX-License-Identifier: MIT
// A program built for Node gets an environment of its own; the tests read
// TABLETKI_SEED from it, so hand it the real one.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const name of Object.keys(process.env)) {
    ENV[name] = process.env[name];
  }
});
