/*
 * Draws the children through a mask made from the stencil. The stencil hangs below an invisible
 * holder, and drawTree visits it directly, past the holder, to draw it into the mask alone.
 */
#include "platform/scene/ClippingNode.h"

#include "platform/scene/DrawList.h"

namespace platform {

ClippingNode::ClippingNode(Node* stencil) : m_stencilHolder(makeRef<Node>())
{
    m_stencilHolder->setVisible(false);
    setStencil(stencil);
}

Node* ClippingNode::stencil() const
{
    return m_stencilHolder->children().empty() ? nullptr : m_stencilHolder->children().front().get();
}

void ClippingNode::setStencil(Node* stencil)
{
    m_stencilHolder->removeAllChildren(false);
    addChild(m_stencilHolder);
    if (stencil)
        m_stencilHolder->addChild(stencil);
}

void ClippingNode::drawTree(DrawList& list, const Transform& toScreen)
{
    list.addOp(DrawList::Op::BeginMask);
    // Without a stencil the mask stays empty: nothing shows, or everything when inverted.
    if (Node* mask = stencil())
        mask->visit(list, toScreen);
    list.addOp(m_inverted ? DrawList::Op::BeginInverseMasked : DrawList::Op::BeginMasked);
    Node::drawTree(list, toScreen);
    list.addOp(DrawList::Op::EndMasked);
}

} // namespace platform
