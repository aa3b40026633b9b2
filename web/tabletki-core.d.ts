// SPDX-License-Identifier: MIT
// The module emscripten makes of web/glue.cpp, for the type check of app.js.
export default function createCore(): Promise<unknown>;
