/*
 * Keeps one first-in, first-out queue for the process: the posting functions append at the back
 * and TakeQueued removes from the front. The queue has no lock, so calls must not overlap between
 * threads.
 */
#include "platform/detail/MessageQueue.h"
#include "platform/Encoding.h"
#include "platform/Window.h"
#include "platform/detail/Seams.h"

#include <deque>

namespace plat {

namespace {
std::deque<Message> g_queue;
} // namespace

namespace detail {

bool TakeQueued(Message& out)
{
    // OUT keeps its old value when nothing waits.
    if (g_queue.empty()) return false;
    out = std::move(g_queue.front());
    g_queue.pop_front();
    return true;
}

bool HasQueued()
{
    return !g_queue.empty();
}

} // namespace detail

// Quit waits its turn behind messages already queued.
void PostQuit()
{
    Message m;
    m.kind = MessageKind::Quit;
    g_queue.push_back(m);
}

void PostMessage(const Message& message)
{
    g_queue.push_back(message);
}

void PostTypedText(const std::string& utf8)
{
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            Message m;
            m.kind = MessageKind::Char;
            m.ch = c;
            g_queue.push_back(m);
            ++i;
            continue;
        }
        // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so a run never splits one:
        // "a中文b" queues Char, one ImeResult, Char.
        size_t end = i;
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) ++end;
        Message m;
        m.kind = MessageKind::ImeResult;
        m.text = Utf8ToCp950(utf8.substr(i, end - i));
        g_queue.push_back(m);
        i = end;
    }
}

void ClearMessages()
{
    g_queue.clear();
}

} // namespace plat
