/*
 * Passes the line unchanged to the console, when there is one, and converts it for stderr.
 */
#include "engine/DataNote.h"

#include "engine/Console.h"
#include "platform/Encoding.h"

#include <cstdio>

void NoteData(const std::string& line)
{
    if (C_Console* console = C_Console::GetInstance()) *console << line << C_Console::endl;
    std::fprintf(stderr, "%s\n", plat::Cp950ToUtf8(line).c_str());
    std::fflush(stderr);
}
