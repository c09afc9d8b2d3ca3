/*
 * Checks the scene tree: drawing order, coordinates, inherited look, lifetimes and masks. Nodes
 * that trace their own calls into a string turn the order of drawing, entering, exiting and dying
 * into one text to compare. Other tests read the draw list or convert points between node and
 * world.
 */
#include "platform/scene/Actions.h"
#include "platform/scene/ClippingNode.h"
#include "tests/platform/SceneFixture.h"

namespace platform {
namespace {

using NodeTest = SceneFixture;
using testing::ElementsAre;

/// Writes its name when drawn, and +name, -name and ~name when it enters, exits and dies.
struct Tracer : Node {
    Tracer(std::string& trace, char name) : trace(trace), name(name) {}
    ~Tracer() override { trace += {'~', name}; }
    void draw(DrawList&, const Transform&) override { trace += name; }
    void onEnter() override
    {
        trace += {'+', name};
        hook();
    }
    void onExit() override
    {
        trace += {'-', name};
        hook();
    }

    std::string& trace;
    char name;
    // Runs inside onEnter() and onExit(), after the trace is written, so a test can change the
    // tree in the middle of the walk.
    std::function<void()> hook = [] {};
};

void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(NodeTest, DrawsByZThenByInsertion)
{
    std::string trace;
    const auto parent = makeRef<Tracer>(trace, 'P');
    for (const auto& [name, z] : {std::pair('a', 1), {'b', 0}, {'c', -1}, {'d', 1}, {'e', 0}})
        parent->addChild(makeRef<Tracer>(trace, name), z, name);
    parent->visit(list, {});
    // Children below zero come before the parent, the others after it; equal z keeps the order of
    // insertion.
    EXPECT_EQ(std::exchange(trace, {}), "cPbead");
    EXPECT_TRUE(parent->isDrawnAfter(*parent->childByTag('c')));
    EXPECT_TRUE(parent->childByTag('b')->isDrawnAfter(*parent));

    // A changed z puts the node behind those already there, so b now follows a and d although it
    // was added before d.
    parent->childByTag('b')->setZOrder(1);
    parent->childByTag('e')->setVisible(false);
    parent->visit(list, {});
    EXPECT_EQ(trace, "cPadb");

    parent->childByTag('a')->addChild(makeRef<Node>(), 0, 7);
    // The search covers direct children, not grandchildren.
    EXPECT_EQ(parent->childByTag(7), nullptr);
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndLayersOnlyScaleAboutIt)
{
    Node* node = attach();
    node->setContentSize({40, 20});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(100, 100);
    node->setScaleX(2);
    node->setRotation(90);
    // The point is 20 right of the anchor at (20, 10). Scaling makes that 40, and a quarter turn
    // clockwise points it down: (100, 100 - 40).
    expectNear(node->toWorld({40, 10}), {100, 60});
    expectNear(node->toLocal({110, 100}), {20, 20});
    node->setScale(0);
    // A scale of zero cannot be undone, so toLocal() must give a point outside the bounds, or an
    // invisible node could be hit.
    EXPECT_FALSE(node->localBounds().contains(node->toLocal({100, 100})));

    auto* layer = attach<Layer>();
    layer->setPosition(10, 0);
    EXPECT_EQ(layer->toWorld({}), Point(10, 0));
    layer->setScale(0.5f);
    // The layer is 800 by 480. Its position places its lower left corner, but scaling shrinks it
    // about its centre: x = 10 + 200, y = 120.
    EXPECT_EQ(boundsOf(layer->localBounds(), layer->toParentTransform()), Rect(210, 120, 400, 240));
}

TEST_F(NodeTest, LookCascadesOnlyThroughNodesThatAskForIt)
{
    Node* top = attach();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setOpacity(51);
    top->setCascadeOpacity(true);
    middle->setColor({255, 0, 100});
    // The middle node does not pass its look on, which also cuts the leaf off from the top's
    // opacity.
    EXPECT_THAT(leaf->vertexColor(), ElementsAre(255, 255, 255, 255));
    middle->setCascadeOpacity(true);
    middle->setCascadeColor(true);
    // The opacity 51 is a fifth of 255, and colours are multiplied by it: 255 gives 51 and 100
    // gives 20.
    EXPECT_THAT(leaf->vertexColor(), ElementsAre(51, 0, 20, 51));
}

TEST_F(NodeTest, HooksMayRemoveNodesAndTheRemovedLiveUntilTheFrameEnds)
{
    std::string trace;
    auto* parent = makeParked<Tracer>(trace, 'P');
    auto* first = makeParked<Tracer>(trace, 'a');
    parent->addChild(first);
    parent->addChild(makeRef<Tracer>(trace, 'b'), 0, 2);
    // Removes b while the parent is still entering its children. It must die without having
    // entered, so the trace has neither +b nor -b.
    first->hook = [=] { parent->removeChildByTag(2); };
    director.scene()->addChild(parent);
    run(1);
    EXPECT_EQ(std::exchange(trace, {}), "+a+P~b");

    // Removing a node from within its own exit must not make it exit twice.
    parent->hook = [=] { parent->removeFromParent(); };
    parent->removeFromParent();
    EXPECT_EQ(trace, "-a-P");
    run(1);
    // Both die when the frame ends; the parent goes first and then lets go of its child.
    EXPECT_EQ(trace, "-a-P~P~a");
}

TEST_F(NodeTest, AFormerHolderHasNoSayOverAMovedChild)
{
    RefPtr<Node> former = makeRef<Node>();
    Node* child = Node::create();
    former->addChild(child);
    Node* holder = attach();
    // The child moves without being removed from its former parent. Neither that parent's
    // removeChild() nor its death may then detach it.
    holder->addChild(child);
    former->removeChild(child);
    former.reset();
    EXPECT_EQ(child->parent(), holder);
    EXPECT_TRUE(child->isRunning());
}

TEST_F(NodeTest, AStencilRunsItsActionsAndIsDrawnOnlyAsTheMask)
{
    Node* stencil = LayerColor::create({});
    // The stencil is not added as a child, yet its action must run. After one frame it is half
    // size about its centre, so its first corner is at (200, 120).
    stencil->runAction(actions::scaleTo(kFrameSeconds, 0.5f, 0.5f));
    auto* mask = attach<ClippingNode>(stencil);
    mask->setInverted(true);
    mask->addChild(LayerColor::create({0, 0, 0}));
    run(1);
    director.render(list);

    using enum DrawList::Op;
    std::vector<DrawList::Op> ops;
    for (const auto& command : list.commands())
        ops.push_back(command.op);
    EXPECT_THAT(ops, ElementsAre(BeginMask, Triangles, BeginInverseMasked, Triangles, EndMasked));
    // Two quads: the stencil is drawn into the mask and not a second time as a picture.
    ASSERT_EQ(list.vertices().size(), 8u);
    EXPECT_EQ(list.vertices()[0].position, Point(200, 120));
}

} // namespace
} // namespace platform
