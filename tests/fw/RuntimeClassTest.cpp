// Run-time class records: creation by record and the base-class chain, as
// the document template uses them.
#include <gtest/gtest.h>

#include <memory>

#include "fw/CmdTarget.h"

namespace {

class Shape : public fw::CmdTarget {
    FW_DECLARE_DYNAMIC(Shape)
};
FW_IMPLEMENT_DYNAMIC(Shape, fw::CmdTarget)

class Circle : public Shape {
    FW_DECLARE_DYNCREATE(Circle)
public:
    int m_radius = 3;
};
FW_IMPLEMENT_DYNCREATE(Circle, Shape)

// No record of its own: it reports its nearest recorded base.
class PlainCircle : public Circle {};

TEST(RuntimeClass, CreatesObjectsOfCreatableClassesOnly)
{
    std::unique_ptr<fw::CmdTarget> made(FW_RUNTIME_CLASS(Circle)->CreateObject());
    auto* circle = dynamic_cast<Circle*>(made.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->m_radius, 3);
    EXPECT_EQ(FW_RUNTIME_CLASS(Shape)->CreateObject(), nullptr);
    EXPECT_STREQ(circle->GetRuntimeClass()->m_lpszClassName, "Circle");
    EXPECT_EQ(circle->GetRuntimeClass()->m_wSchema, 0xFFFFu);
}

TEST(RuntimeClass, KnowsItsBases)
{
    Circle circle;
    PlainCircle plain;
    EXPECT_TRUE(circle.IsKindOf(FW_RUNTIME_CLASS(Shape)));
    EXPECT_TRUE(circle.IsKindOf(FW_RUNTIME_CLASS(fw::CmdTarget)));
    EXPECT_FALSE(FW_RUNTIME_CLASS(Shape)->IsDerivedFrom(FW_RUNTIME_CLASS(Circle)));
    EXPECT_EQ(plain.GetRuntimeClass(), FW_RUNTIME_CLASS(Circle));
}

}  // namespace
