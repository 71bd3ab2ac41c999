#pragma once
// The audio verbs of an interface (C_GameAudio) played through the audio manager: derive an
// engine implementation as `class C_EngineX final : public C_EngineAudio<C_X, Reach>`.
//
// `Reach` gives the manager: C_AudioManager::GetInstance makes it on first use (the toolkit, the
// menus and the mini-games); LiveAudioManager gives only the one the application object made,
// so that the board and the world, made without the whole engine, play nothing and never make
// one on their way down.
#include "engine/AudioManager.h"
#include "engine/GameAudio.h"
#include "engine/GameFrame.h"

#include <type_traits>

inline C_AudioManager* LiveAudioManager()
{
    const C_GameFrame* game = C_GameFrame::Get();
    return game ? game->p_AudioManager : nullptr;
}

template <class Interface, C_AudioManager* (*Reach)()> class C_EngineAudio : public Interface
{
    static_assert(std::is_base_of_v<C_GameAudio, Interface>);

public:
    void LoadMusic(const std::string& name, bool loop) override
    {
        if (C_AudioManager* a = Reach()) a->LoadMusic(name, loop);
    }
    void PlayMusic(const std::string& name) override
    {
        if (C_AudioManager* a = Reach()) a->PlayMusic(name);
    }
    bool IsMusicPlaying(const std::string& name) override
    {
        C_AudioManager* a = Reach();
        return a && a->IsMusicPlaying(name);
    }
    void StopMusic(const std::string& name) override
    {
        if (C_AudioManager* a = Reach()) a->StopMusic(name);
    }
    void StopAllMusic() override
    {
        if (C_AudioManager* a = Reach()) a->StopAllMusic();
    }
    void UnloadMusic(const std::string& name) override
    {
        if (C_AudioManager* a = Reach()) a->UnloadMusic(name);
    }
    void LoadSound(const std::string& name) override
    {
        if (C_AudioManager* a = Reach()) a->LoadSound(name);
    }
    void PlaySound(const std::string& name) override
    {
        if (C_AudioManager* a = Reach()) a->PlaySound(name);
    }
    void StopSound(const std::string& name) override
    {
        if (C_AudioManager* a = Reach()) a->StopSound(name);
    }
    void UnloadSound(const std::string& name) override
    {
        if (C_AudioManager* a = Reach()) a->UnloadSound(name);
    }
};
