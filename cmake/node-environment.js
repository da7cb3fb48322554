// The program's environment is node's own (emscripten starts it with a few defaults only).
Module['preRun'] = (Module['preRun'] || []).concat(() => Object.assign(ENV, process.env));
