#pragma once
// The instance slot of a screen-wide toolkit object: made on first use by GetInstance, cleared by
// the object's destructor (whoever deletes it). Derive as `class C_X : public C_SharedInstance<C_X>`.
template <class T> class C_SharedInstance
{
public:
    static T* GetInstance()
    {
        if (!instance) instance = new T();
        return instance;
    }
    // The instance when one exists, without making it.
    static T* PeekInstance() { return instance; }

    C_SharedInstance(const C_SharedInstance&) = delete;
    C_SharedInstance& operator=(const C_SharedInstance&) = delete;

protected:
    C_SharedInstance() = default;
    ~C_SharedInstance()
    {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }
    // An object made without GetInstance becomes the instance when there is none.
    void Adopt()
    {
        if (!instance) instance = static_cast<T*>(this);
    }

private:
    static inline T* instance = nullptr;
};
