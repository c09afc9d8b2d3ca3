#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace platform {

/// The base of every shared engine object. The count is intrusive, so a raw pointer can become an owner again.
/// Objects belong to the game thread. Make them with `makeRef` or a `create()`, never on the stack.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int referenceCount() const { return m_references; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <class>
    friend class RefPtr;

    void retain() const { ++m_references; }
    void release() const;

    mutable int m_references = 0;
};

/// An owning pointer to a `Ref`. It converts to and from the raw pointer, which never owns.
/// `T` may be incomplete wherever the pointer is only held, copied or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other.m_object, other.m_counted) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr()
    {
        if (m_counted)
            m_counted->release();
    }

    // By value: the old object dies only after this pointer holds the new one.
    RefPtr& operator=(RefPtr other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    RefPtr(T* object, const Ref* counted) : m_object(object), m_counted(counted)
    {
        if (m_counted)
            m_counted->retain();
    }
    void swap(RefPtr& other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const Ref* m_counted = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

/// Keeps `object` alive until the end of the frame.
void parkUntilFrameEnd(RefPtr<const Ref> object);

/// Lets go of every parked object. The director calls it after each frame.
void drainFramePool();

/// What every `create()` does: the new object lives until the frame ends, or longer once something owns it.
template <class T, class... Args>
T* makeParked(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    parkUntilFrameEnd(object);
    return object;
}

} // namespace platform
