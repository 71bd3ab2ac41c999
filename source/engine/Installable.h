#pragma once
// The slot of an interface that a higher folder or a test installs. Derive as
// `class C_X : public C_Installable<C_X>`.
//
// Where the interface has an engine's own (a static `T& T::Engine()`), Get gives the installed
// object or else that one, as a reference; without, Get gives the installed object, null when
// none is.
template <class T> class C_Installable
{
public:
    static decltype(auto) Get()
    {
        if constexpr (requires { T::Engine(); })
            return installed ? *installed : T::Engine();
        else
            return installed;
    }
    // Installs `object` (not owned; null removes it, and goes back to the engine's own where
    // there is one).
    static void Install(T* object) { installed = object; }

private:
    static inline T* installed = nullptr;
};
