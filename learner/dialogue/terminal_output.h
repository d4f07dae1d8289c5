// c4.5 and c4.5rules print the files' own bytes (Windows-1252), as the
// window reads them from a pipe. On a terminal their standard output speaks
// UTF-8 instead, as the interpreters' does.
#pragma once

namespace zemri::learner::dialogue {

// When standard output is a terminal, makes stdout a line-buffered stream
// that writes each line in UTF-8: a line that is UTF-8 already (a file stem
// typed on the command line) is written as it is, any other as
// Windows-1252. Elsewhere stdout is left alone. Call before any output.
void speakUtf8OnTerminal();

}  // namespace zemri::learner::dialogue
