/*
 * Ties component classes of the frame to the text names under which the factory knows them. The
 * type and its name are given separately, so renaming a class leaves the registered name as it
 * was, and scenes or templates that use the name must be changed together with the string.
 */
#include "app/RegisterFrameComponents.h"

#include "app/LoginScene.h"
#include "app/MenuScene.h"
#include "frame/AudioDestoryCallBack.h"
#include "frame/AudioManager.h"
#include "frame/CameraController.h"
#include "frame/InputManager.h"
#include "frame/ScenesManager.h"
#include "platform/object/ComponentFactory.h"
#include "ui/InOutAnimation.h"
#include "ui/LoadingAnimation.h"
#include "ui/PlaneAnimation.h"
#include "ui/UIManager.h"
#include "ui/UIPanelBackground.h"
#include "ui/UIPanelLabelTip.h"
#include "ui/UIPanelLoading.h"
#include "ui/UIPanelLoginBackground.h"
#include "ui/UIPanelMessage.h"

void RegisterFrameComponents(platform::ComponentFactory& factory) {
    factory.Register<ScenesManager>("ScenesManager");
    factory.Register<LoginScene>("LoginScene");
    factory.Register<MenuScene>("MenuScene");
    factory.Register<InputManager>("InputManager");
    factory.Register<CameraController>("CameraController");
    factory.Register<AudioManager>("AudioManager");
    // The string repeats the spelling of the class; changing it alone would register the component
    // under a different name.
    factory.Register<AudioDestoryCallBack>("AudioDestoryCallBack");
    factory.Register<UIManager>("UIManager");
    factory.Register<PlaneAnimation>("PlaneAnimation");
    factory.Register<InOutAnimation>("InOutAnimation");
    factory.Register<LoadingAnimation>("LoadingAnimation");
    factory.Register<UIPanelLabelTip>("UIPanelLabelTip");
    factory.Register<UIPanelLoading>("UIPanelLoading");
    factory.Register<UIPanelBackground>("UIPanelBackground");
    factory.Register<UIPanelLoginBackground>("UIPanelLoginBackground");
    factory.Register<UIPanelMessage>("UIPanelMessage");
}
