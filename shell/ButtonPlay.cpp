#include "shell/ButtonPlay.h"

#include "course/CUtils.h"

namespace Orvane {

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LoadScene(gotoIndex, useScreenFader);
}

}  // namespace Orvane
