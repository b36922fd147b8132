#pragma once
// The scene-graph node: transform, look, children in draw order, and the
// handles to the node's actions and scheduled callbacks.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace eng {

class Action;
class Canvas;
class EventListener;
class Scene;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    [[nodiscard]] static Ptr<Node> create();
    Node();
    ~Node() override;

    // The kind shown in tree dumps ("Node", "Sprite", "Label", ...); drawing never asks it.
    virtual const char* kind() const { return "Node"; }

    // --- drawing ---
    // The node's own look on the canvas, which holds the node's window
    // transform and displayed look; a plain node has none. A subclass draws
    // as its base does unless it overrides this.
    virtual void draw(Canvas& /*canvas*/) const {}
    // The node with its children; a clipping node wraps them in its clip.
    virtual void drawSubtree(Canvas& canvas) const;

    // --- transform ---
    void setPosition(Vec2 p) { position_ = p; transformChanged(); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 a) { anchor_ = a; transformChanged(); }
    Vec2 getAnchorPoint() const { return anchor_; }
    // Layers and scenes are placed by their lower-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; transformChanged(); }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(Size s) { contentSize_ = s; transformChanged(); }
    Size getContentSize() const { return contentSize_; }

    void setScale(float s) { scaleX_ = scaleY_ = s; transformChanged(); }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; transformChanged(); }
    void setScaleX(float s) { scaleX_ = s; transformChanged(); }
    void setScaleY(float s) { scaleY_ = s; transformChanged(); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise-positive.
    void setRotation(float degrees) { rotationZ_ = degrees; transformChanged(); }
    float getRotation() const { return rotationZ_; }
    // x and y turn the node about those axes (drawn orthographically); z is the 2D rotation.
    void setRotation3D(Vec3 r) { rotationX_ = r.x; rotationY_ = r.y; rotationZ_ = r.z; transformChanged(); }
    Vec3 getRotation3D() const { return {rotationX_, rotationY_, rotationZ_}; }

    void setSkewX(float degrees) { skewX_ = degrees; transformChanged(); }
    void setSkewY(float degrees) { skewY_ = degrees; transformChanged(); }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // --- look ---
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isEffectivelyVisible() const;

    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // What is drawn: the own value times the parent's displayed value when the parent cascades.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- identity ---
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setUserObject(int value) { userObject_ = value; }
    int getUserObject() const { return userObject_; }

    // Changing z gives the node a fresh arrival, so it draws after the nodes already at that z.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    uint64_t getArrival() const { return arrival_; }

    // --- children ---
    // The parent keeps the child; what keeps what it is given takes a Ptr.
    void addChild(const Ptr<Node>& child);
    void addChild(const Ptr<Node>& child, int z);
    void addChild(const Ptr<Node>& child, int z, int tag);
    void addChild(const Ptr<Node>& child, int z, const std::string& name);
    enum class Cleanup { Yes, No };
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Children in draw order: z ascending, equal z in arrival order. Kept
    // until the children or their z change, so drawing each frame sorts nothing.
    const std::vector<Node*>& childrenInDrawOrder() const;

    // --- space conversion ---
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The own content rectangle in the parent's space, children excluded.
    virtual Rect getBoundingBox() const;

    // --- actions ---
    Action* runAction(const Ptr<Action>& action);
    Action* runAction(const Ptr<Action>& action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag);  // every action with that tag
    void stopAllActions();          // this node only; children keep theirs
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- input listeners ---
    // The node keeps its listeners, asked in the order they came, and they go
    // with it. A listener that has a node already is not added again.
    void addEventListener(const Ptr<EventListener>& listener);
    void removeEventListener(const EventListener* listener);
    const std::vector<Ptr<EventListener>>& getEventListeners() const { return listeners_; }

    // --- scheduled callbacks ---
    using Callback = std::function<void(float dt)>;
    // Interval 0 means every frame. Scheduling a key again changes only its interval.
    void schedule(const Callback& callback, const std::string& key, float interval = 0.0f);
    void scheduleOnce(const Callback& callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // The per-frame update calls update(dt).
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float /*dt*/) {}

    // Stops actions and callbacks of this node and its whole subtree.
    virtual void cleanup();

    // --- running state ---
    // In a running scene (the running one, or the incoming one of a fade).
    bool isRunning() const { return running_; }
    // Actions, callbacks and listeners of a paused node wait.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void pauseSubtree();
    void resumeSubtree();
    // Running and not paused: what the scheduler and the input dispatcher ask.
    bool isActive() const { return running_ && !paused_; }

    virtual void onEnter();
    virtual void onExit();

    Scene* getScene() const;

protected:
    virtual void transformChanged() {}
    // Whether this node's displayed opacity and colour reach a child: the
    // cascade flags, unless a node passes them to some children of its own.
    virtual bool passesOpacityTo(const Node& /*child*/) const { return cascadeOpacity_; }
    virtual bool passesColorTo(const Node& /*child*/) const { return cascadeColor_; }

private:
    void insertChild(Node* child, int z);
    void detachChild(size_t index, Cleanup cleanup);

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotationX_ = 0.0f, rotationY_ = 0.0f, rotationZ_ = 0.0f;
    float skewX_ = 0.0f, skewY_ = 0.0f;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    int tag_ = kInvalidTag;
    std::string name_;
    int userObject_ = 0;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    std::vector<Ptr<Node>> children_;
    std::vector<Ptr<EventListener>> listeners_;
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderStale_ = true;
    Node* parent_ = nullptr;
    bool running_ = false;
    bool paused_ = false;
};

}  // namespace eng
