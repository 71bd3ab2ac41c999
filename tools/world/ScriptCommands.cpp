/*
 * Maps command numbers to their source names and back, and tells which operands are string
 * indexes. The three lookups scan one constant table from the top, so a command is added or
 * renamed in a single place. The assembler uses the name lookup for words that are not numbers,
 * while the disassembler uses the other two to choose between names and numbers and between quoted
 * texts and plain values.
 */
#include "world/ScriptAssembler.h"

namespace qvtools {

namespace {

struct CommandName
{
    int32_t command;
    const char* name;
    int stringOperands; // bit k: operand k + 1 is a string index
};

// Row order has no meaning to the lookups as long as numbers and names stay unique; 6004 and 6054
// sit beside 4007, for instance. The last column is a bit mask: 1 marks the first operand, 2 the
// second, 4 the third, and 7 marks all three, as for "choice". Renaming a command makes existing
// sources that use the old name fail to assemble. A name must not read as a number, because the
// assembler tries that first.
constexpr CommandName kCommands[] = {
    {1001, "tint", 0},           {1002, "fade", 0},         {1003, "fade2", 0},
    {2001, "background", 0},     {2002, "shake", 0},        {2003, "pattern", 0},
    {2004, "roulette", 0},       {2005, "bonus", 0},        {2006, "results", 0},
    {2007, "results1", 0},       {2008, "results2", 0},     {2009, "partnerchoice", 0},
    {2010, "hidebackground", 0}, {2011, "showmessage", 0},  {2012, "showmessage2", 0},
    {2013, "choicescene", 0},    {2014, "endingscene", 0},  {2015, "photo", 0},
    {2016, "profile", 0},        {2017, "hairstyle", 0},    {3001, "say", 4},
    {3002, "say2", 4},           {3003, "say3", 4},         {3004, "say0", 4},
    {3005, "choice", 7},         {3006, "shop", 0},         {3007, "portrait", 0},
    {3008, "portraitexit", 0},   {3009, "portraitmove", 0}, {3010, "portraitanimation", 0},
    {4001, "stopmusic", 0},      {4002, "stopsound", 0},    {4003, "gainnotice", 1},
    {4004, "lossnotice", 1},     {4005, "sound", 2},        {4007, "nop", 0},
    {4008, "music", 0},          {6004, "nop2", 0},         {6054, "nop3", 0},
    {5001, "yield", 0},          {5002, "wait", 0},         {5003, "waitms", 0},
    {5004, "pause", 0},          {5005, "yield2", 0},       {6001, "lock", 0},
    {6002, "unlock", 0},         {6003, "end", 0},          {6005, "gift", 0},
    {6006, "rest", 0},           {6007, "takecard", 0},     {6008, "label", 0},
    {6009, "goto", 0},           {6010, "loop", 0},         {6011, "random", 0},
    {6012, "setflag", 0},        {6013, "clearflag", 0},    {6014, "ifflag", 0},
    {6015, "ifnotflag", 0},      {6016, "ifkind", 0},       {6017, "give", 0},
    {6018, "take", 0},           {6019, "ifstat0", 0},      {6020, "ifstat1", 0},
    {6021, "ifstat2", 0},        {6022, "ifstat3", 0},      {6023, "ifstat4", 0},
    {6024, "ifstat5", 0},        {6025, "ifhp", 0},         {6026, "ifmoney", 0},
    {6027, "ifaffection", 0},    {6028, "ifstat8", 0},      {6029, "ifstat9", 0},
    {6030, "ifscorea", 0},       {6031, "ifscoreb", 0},     {6032, "stat0", 0},
    {6033, "stat1", 0},          {6034, "stat2", 0},        {6035, "stat3", 0},
    {6036, "stat4", 0},          {6037, "stat5", 0},        {6038, "hp", 0},
    {6039, "money", 0},          {6040, "affection", 0},    {6041, "stat8", 0},
    {6042, "varadd", 0},         {6043, "varmul", 0},       {6044, "vardiv", 0},
    {6045, "varset", 0},         {6046, "ifvareq", 0},      {6047, "ifvargt", 0},
    {6048, "ifvarlt", 0},        {6049, "ifitem", 0},       {6050, "eventpicture", 0},
    {6051, "endingpicture", 0},  {6052, "caption", 4},      {6053, "video", 1},
    {6056, "score0", 0},         {6057, "score1", 0},       {6058, "score2", 0},
    {6059, "score3", 0},         {6060, "ifscoreb0", 0},    {6061, "ifscoreb1", 0},
    {6062, "ifscoreb2", 0},      {6063, "ifscoreb3", 0},    {6064, "ifslot", 0},
    {6065, "endingfade", 0},     {6999, "videowait", 0},    {7001, "clearbit", 0},
    {7002, "setbit", 0},         {7003, "schedule", 0},     {7004, "unschedule", 0},
};

} // namespace

// The pointer refers to a string literal, so it stays valid and must not be freed. On null the
// disassembler prints the number instead, which the assembler accepts as well.
const char* ScriptCommandName(int32_t command)
{
    for (const CommandName& c : kCommands)
        if (c.command == command) return c.name;
    return nullptr;
}

// The match is exact and case-sensitive. Table numbers are positive, so -1 cannot be mistaken for
// a command.
int32_t ScriptCommandByName(const std::string& name)
{
    for (const CommandName& c : kCommands)
        if (name == c.name) return c.command;
    return -1;
}

// Returns 0 both for an unknown command and for one without string operands, so unknown commands
// have their operands printed as numbers. The assembler does not consult this mask: it accepts
// quoted text in any operand and stores its index. A wrong mask therefore changes how a script is
// printed, not how it is assembled.
int ScriptStringOperands(int32_t command)
{
    for (const CommandName& c : kCommands)
        if (c.command == command) return c.stringOperands;
    return 0;
}

} // namespace qvtools
