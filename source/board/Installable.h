#pragma once
// The slot of an interface that tests replace: Get gives the installed object, or the engine's own
// (T::Engine) when none is installed. Derive as `class C_X : public C_Installable<C_X>`.
template <class T> class C_Installable
{
public:
    static T& Get() { return installed ? *installed : T::Engine(); }
    // Installs `object` (not owned; null goes back to the engine's). Tests only.
    static void Install(T* object) { installed = object; }

private:
    static inline T* installed = nullptr;
};
