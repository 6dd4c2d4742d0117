#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

#include <deque>
#include <string>

namespace Orvane {

// Short notices shown one at a time. Requests queue up; one that waited more
// than MAX_WAIT seconds behind another is dropped. The Toast's own node stays
// active (its delayed steps belong to it); its children are the notice.
class Toast final : public Cloneable<Toast> {
public:
    struct AToast {
        std::string msg;
        float duration = 0.0f;
        double requestTime = 0.0;  // game time
    };

    static constexpr double MAX_WAIT = 2.0;
    static constexpr float START_NOTICE_SECONDS = 6.0f;
    static constexpr float HIDE_SECONDS = 0.75f;
    static constexpr float TEXT_PADDING = 30.0f;
    static inline Ref<Toast> instance;

    // Scene data: the notice's background and text; the animator (the one on
    // this node unless set) has the boolean "show".
    Ref<Image> background;
    Ref<Text> text;
    Ref<Animator> animator;

    bool isShowing = false;
    std::deque<AToast> queue;

    void ShowMessage(const std::string& msg, float duration);
    void ShowOldestToast();
    void Hide();
    void CompleteHiding();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    // Shows what the platform had to tell the grown-up at start (StartNotices).
    void Start() override;
    void LateUpdate(float deltaSeconds) override;

private:
    void Show(const AToast& toast);
    void SetChildrenActive(bool active);
    double Now() const;
};

}  // namespace Orvane
