/*
 * Fills the given factory with the interface component types, pairing each class with a text name
 * spelled like the class.
 */
#include "platform/ui/RegisterUiComponents.h"

#include "platform/object/ComponentFactory.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFloatingText.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIWidget.h"

namespace platform {

// A new widget type needs its include above and a line here. The compiler does not compare the
// string with the template argument, so a misspelt name still builds. UITween, the base of the
// three tweens, is not registered itself.
void RegisterUiComponents(ComponentFactory& factory) {
    factory.Register<UIRoot>("UIRoot");
    factory.Register<UIPanel>("UIPanel");
    factory.Register<UIWidget>("UIWidget");
    factory.Register<UILabel>("UILabel");
    factory.Register<UISprite>("UISprite");
    factory.Register<UITexture>("UITexture");
    factory.Register<UIButton>("UIButton");
    factory.Register<UIToggle>("UIToggle");
    factory.Register<UIAnchor>("UIAnchor");
    factory.Register<TweenPosition>("TweenPosition");
    factory.Register<TweenScale>("TweenScale");
    factory.Register<TweenAlpha>("TweenAlpha");
    factory.Register<UIFloatingText>("UIFloatingText");
}

} // namespace platform
