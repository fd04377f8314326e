// Run-time class records: a class name, the schema and a factory, so that
// the document template can create the document, frame and view by class.
#pragma once

#include "fw/MsgTypes.h"

namespace fw {

class CmdTarget;

struct RuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema;                                // 0xFFFF: not serialisable as an object
    CmdTarget* (*m_pfnCreateObject)();             // null: not dynamically creatable
    const RuntimeClass* (*m_pfnGetBaseClass)();    // null for the root

    // A new object of the class, or null when the class cannot be created.
    CmdTarget* CreateObject() const;
    bool IsDerivedFrom(const RuntimeClass* base) const;
};

}  // namespace fw

#define FW_DECLARE_DYNAMIC(theClass)                              \
public:                                                           \
    static const ::fw::RuntimeClass* GetThisRuntimeClass();       \
    const ::fw::RuntimeClass* GetRuntimeClass() const override;

#define FW_DECLARE_DYNCREATE(theClass) \
    FW_DECLARE_DYNAMIC(theClass)       \
    static ::fw::CmdTarget* CreateObject();

#define FW_IMPLEMENT_RUNTIMECLASS_(theClass, baseClass, factory)                                  \
    const ::fw::RuntimeClass* theClass::GetThisRuntimeClass()                                     \
    {                                                                                             \
        static const ::fw::RuntimeClass kClass = {#theClass, 0xFFFF, factory,                     \
                                                  &baseClass::GetThisRuntimeClass};               \
        return &kClass;                                                                           \
    }                                                                                             \
    const ::fw::RuntimeClass* theClass::GetRuntimeClass() const { return GetThisRuntimeClass(); }

#define FW_IMPLEMENT_DYNAMIC(theClass, baseClass) FW_IMPLEMENT_RUNTIMECLASS_(theClass, baseClass, nullptr)

#define FW_IMPLEMENT_DYNCREATE(theClass, baseClass)                          \
    ::fw::CmdTarget* theClass::CreateObject() { return new theClass; }       \
    FW_IMPLEMENT_RUNTIMECLASS_(theClass, baseClass, &theClass::CreateObject)

#define FW_RUNTIME_CLASS(theClass) (theClass::GetThisRuntimeClass())
