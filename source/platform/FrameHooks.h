#pragma once
// Frames of the message loop, numbered from 1, and the hooks a driver (qvplay, tests) installs
// around them. Frame 0 is the time before the loop's first frame (start-up).
#include <functional>

namespace plat {

using FrameHook = std::function<void(int frame)>;

// Runs before frame `frame` runs (qvplay: scripted events of that frame, the clock step).
void SetBeforeFrameHook(FrameHook hook);
// Runs after frame `frame` has run (qvplay: the quit after the last frame).
void SetAfterFrameHook(FrameHook hook);
// Runs after each present of a picture to the screen, with the current frame number (qvplay's
// screenshots). The renderer calls FramePresented after every present.
void SetAfterPresentHook(FrameHook hook);

// The loop's side: call StartFrame when no message waits and a frame is due. It returns true when
// the before-frame hook queued messages: dispatch them, then call StartFrame again (it does not run
// the hook twice for the same frame) before running the frame. EndFrame after the frame has run.
bool StartFrame();
void EndFrame();

// The renderer's side: a picture was presented.
void FramePresented();

// The frame running now (0 before the first).
int CurrentFrame();

// Forgets the hooks and the frame number (between runs in one process).
void ResetFrames();

} // namespace plat
