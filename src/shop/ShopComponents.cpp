#include "shop/ShopComponents.h"

#include "platform/Registry.h"
#include "shop/ArticleInfo.h"
#include "shop/Shop.h"
#include "ui/UiComponents.h"

void RegisterShopComponents() {
    RegisterUiComponents();
    Registry::Register<Shop>("Shop");
    Registry::Register<ArticleInfo>("ArticleInfo");
}
