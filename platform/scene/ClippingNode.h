#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// Shows its children as far as the stencil is opaque or, when inverted, as far as it is clear: a soft edge stays soft.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return makeParked<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil);

    /// The stencil is placed like a child and runs its actions like one. Another clipping node may take it over.
    Node* stencil() const;
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { m_inverted = inverted; }

protected:
    void drawTree(DrawList& list, const Transform& toScreen) override;

private:
    RefPtr<Node> m_stencilHolder; ///< An invisible child, which keeps the stencil in the scene and out of the picture.
    bool m_inverted = false;
};

} // namespace platform
