#pragma once
// The start-up sequence, each step run once, in this order:
//   main -> runtime initialisation, initialisers, _Main, finalisers, the runtime's exit status
//   _Main -> exception routine, _EarlyStartup, framework initialisation (_LateStartup), event loop
//   _EarlyStartup -> framework switches, _InitFileTypes, _NewAppInstance,
//   _ApplicationAddMenuHandlers
// The backend must be installed before main runs (src/main.cpp chooses it; tests install the
// headless one).

namespace nolv {

// Process entry: takes the process's arguments and environment unchanged; answers the exit status.
int main(int argc, char** argv, char** envp);

void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();

}  // namespace nolv
