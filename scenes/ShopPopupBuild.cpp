// Scene content only: the coin shop and its rows, from the shop's data file.
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/ui.h"
#include "rewards/ItemShop.h"
#include "rewards/RewardSettings.h"
#include "rewards/ShopPopup2.h"
#include "rewards/StackLayout.h"
#include "scenes/PlayHud.h"
#include "scenes/RewardPopupBuilders.h"
#include "scenes/RewardPopupParts.h"
#include "ui/PopupLook.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using Kind = ShopRowSettings::Kind;

constexpr float kRowWidth = 880, kRowHeight = 190;
constexpr Vec2 kBuySize{290, 130};
// Comes to 440 - 145 - 26 = 269, so the button spans x 124 to 414 and keeps 26 units to the row's
// right edge.
constexpr float kBuyX = kRowWidth / 2 - kBuySize.x / 2 - 26;

GameObject* RowCard(const std::string& name, Transform* parent, float height = kRowHeight) {
    GameObject* go = PlayHud::Element(name, parent, {0.5f, 1}, {kRowWidth, height});
    auto* card = PlayHud::Panel(go, Color::White(), 40, 10);
    card->outlineWidth = 5;
    card->outlineColor = Color::Hex(0xf0d9a8);
    card->raycastTarget = false;
    return go;
}

// Carries what Row has built over to AddRow, which wires the pieces into the component for that
// kind of row. It is not kept afterwards; the objects themselves live in the scene.
struct RowParts {
    GameObject* row;
    eng::Text* name;
    eng::Text* amount;
    TalUIButton* buy;
};

// Builds the look that all kinds of row share and picks title, icon, colours and button label by
// kind. A Coins row sells the named item for a price on an orange button, the daily gift has a
// green "Free" button without an icon, and a video row has a blue "Watch" button. It adds no
// behaviour; that is left to AddRow.
RowParts Row(Transform* content, const ShopRowSettings& s, int index) {
    const std::string title = s.kind == Kind::FreeCoin    ? N_("Daily gift")
                              : s.kind == Kind::VideoCoin ? N_("Coins for a video")
                                                          : RewardUI::NameFor(s.data.shopItemType);
    GameObject* row = RowCard("Row" + std::to_string(index), content);
    Transform* t = row->transform();
    const std::string icon =
        s.kind == Kind::FreeCoin ? "Sprite/ui/gift" : RewardUI::IconFor(s.data.shopItemType);
    PlayHud::Picture("icon", t, icon, {130, 130}, {-kRowWidth / 2 + 92, 0});
    // The title runs up to the button (the daily gift's says when the next one comes).
    eng::Text* name = RewardUI::Text(t, "txtName", title, 40, {370, 56}, {-65, 38}, Color::Hex(0x8a6a4a));
    name->alignH = eng::TextAlignH::Left;
    eng::Text* amount = RewardUI::Text(t, "txtCounItem", "", 66, {330, 92}, {-85, -26}, RewardUI::kInk);
    amount->alignH = eng::TextAlignH::Left;
    const RewardUI::Face face = s.kind == Kind::Coins      ? RewardUI::kOrange
                                : s.kind == Kind::FreeCoin ? RewardUI::kGreen
                                                           : RewardUI::kBlue;
    const std::string label = s.kind == Kind::Coins      ? std::to_string(s.data.price)
                              : s.kind == Kind::FreeCoin ? N_("Free")
                                                         : N_("Watch");
    const std::string buyIcon = s.kind == Kind::Coins       ? "Sprite/ui/coin"
                                : s.kind == Kind::VideoCoin ? "Sprite/ui/video"
                                                            : "";
    // The icon leaves 290 - 80.6 - 60 = 149.4 units for the label, so the word "Watch" is set at
    // 44, while prices and the iconless "Free" use 58.
    TalUIButton* buy = RewardUI::Button("btnBuy", t, kBuySize, {kBuyX, 0}, face.top, face.bottom, label,
                                        buyIcon, s.kind == Kind::VideoCoin ? 44 : 58);
    return {row, name, amount, buy};
}

// The claims left today, in a badge on the watch button's corner, above its label.
eng::Text* VideoBadge(TalUIButton* buy) {
    GameObject* badge = PlayHud::Element("Badge", buy->transform(), {1, 1}, {76, 76}, {26, 44});
    auto* p = PlayHud::Panel(badge, Color::Hex(0xe5484d), 38, 6);
    p->outlineWidth = 5;
    p->outlineColor = Color::White();
    // The badge overlaps the button, so its panel lets taps through to it.
    p->raycastTarget = false;
    return PlayHud::Label(badge->transform(), "txtCountVideo", "10", 40, Color::White());
}

// Adds the component that matches the row's kind and hands it the parts it updates. The texts are
// reached through the "Text" child that RewardUI::Button makes, so renaming that child would break
// the lookups here.
GameObject* AddRow(Transform* content, const ShopRowSettings& s, int index) {
    RowParts parts = Row(content, s, index);
    switch (s.kind) {
    case Kind::Coins: {
        auto* shop = parts.row->AddComponent<ItemShop>();
        shop->itemShopData = s.data;
        shop->txtCounItem = parts.amount;
        shop->txtPrice = parts.buy->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>();
        shop->btnBuy = parts.buy;
        break;
    }
    case Kind::FreeCoin: {
        auto* shop = parts.row->AddComponent<ItemShop_FreeCoin>();
        shop->itemShopData = s.data;
        shop->txtCounItem = parts.amount;
        // This kind alone is also given the title, because the daily gift's title changes to tell
        // when the next one comes.
        shop->txtName = parts.name;
        shop->txtBuy = parts.buy->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>();
        shop->btnBuy = parts.buy;
        break;
    }
    case Kind::VideoCoin: {
        auto* shop = parts.row->AddComponent<ItemShop_VideoCoin>();
        shop->itemShopData = s.data;
        shop->txtCounItem = parts.amount;
        shop->txtCountVideo = VideoBadge(parts.buy);
        shop->btnBuy = parts.buy;
        // Blocks this one row rather than the whole popup. It is created after the button and
        // badge so that it lies over them, and it stays off until the row's component needs it.
        GameObject* lock = eng::UI::CreateElement("lockGroup", parts.row->transform());
        lock->GetComponent<eng::RectTransform>()->StretchToParent();
        lock->AddComponent<eng::Image>()->color = Color::Clear();
        lock->SetActive(false);
        shop->lockGroup = lock;
        break;
    }
    }
    return parts.row;
}
} // namespace

// Needs the shop rows to be loaded already, since it makes one row per entry in their order. The
// rows go into a scrolling list inside the card, the rows marked loadMore are gathered for the
// "more offers" button, and the close button and touch blocker come last so that they lie on top.
ShopPopup2* RewardBuild::Shop(Transform* parent) {
    GameObject* root = RewardUI::PopupRoot("ShopPopup2", parent);
    auto* shop = root->AddComponent<ShopPopup2>();
    Transform* r = root->transform();

    GameObject* panel =
        RewardUI::Card("popup", r, {980, 1580}, {0, -40}, Color::Hex(0xfff8ea), Color::Hex(0xf3dcb4));
    shop->popup = PopupLook::PopView(panel, true);
    Transform* p = panel->transform();
    // The panel's upper edge is at 790, so a ribbon 150 high centred on 770 straddles it, with 55
    // units standing out above the card.
    RewardUI::Ribbon(p, N_("SHOP"), {0, 770}, 560);
    RewardUI::CoinPill(p, {0, 610});

    // Spans y -785 to 545 inside the panel, from just above its lower edge to 15 units below the
    // coin pill.
    GameObject* viewport = PlayHud::Element("scrollView", p, {0.5f, 0.5f}, {920, 1330}, {0, -120});
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    // The viewport takes drags anywhere, between the rows too.
    viewport->AddComponent<eng::Image>()->color = Color::Clear();
    GameObject* content = eng::UI::CreateElement("content", viewport->transform());
    auto* contentRect = content->GetComponent<eng::RectTransform>();
    // Anchored to the full width of the viewport's top edge with the pivot at the top, so the list
    // starts at the first row and any added height extends downwards. A zero sizeDelta means
    // exactly the viewport's width of 920, which leaves 20 units on each side of an 880 wide row.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* stack = content->AddComponent<StackLayout>();
    stack->spacing = 18;
    stack->padding = 14;
    scroll->content = contentRect->ref<eng::RectTransform>();
    scroll->viewport = viewport->GetComponent<eng::RectTransform>()->ref<eng::RectTransform>();
    shop->scrollView = scroll;

    const std::vector<ShopRowSettings>& rows = RewardSettings::ShopRows();
    std::vector<GameObject*> hidden;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = AddRow(content->transform(), rows[i], static_cast<int>(i));
        // Marked rows are built like the others and are not switched off here; ShopPopup2 receives
        // the list below.
        if (rows[i].loadMore) hidden.push_back(row);
    }
    if (!hidden.empty()) {
        // The load-more row stands where the hidden rows begin.
        GameObject* more = PlayHud::Element("loadMoreObj", content->transform(), {0.5f, 1}, {kRowWidth, 130});
        // The content holds nothing but rows at this point, so a sibling index equals a row
        // number. With six rows of which 4 and 5 are marked, the new object is made at index 6 and
        // moves to 4, pushing the marked rows to 5 and 6.
        const int at = hidden.front()->transform()->GetSiblingIndex();
        more->transform()->SetSiblingIndex(at);
        shop->btnLoadMores = RewardUI::Button("btnLoadMores", more->transform(), {kRowWidth - 20, 120},
                                              {0, 0}, RewardUI::kPurple.top, RewardUI::kPurple.bottom,
                                              N_("MORE OFFERS"), "Sprite/ui/plus", 56);
        shop->loadMoreObj = more;
    }
    shop->listLoadMore_ItemShops = hidden;

    // Placed on the root, not the panel: the card's upper right corner is at (490, 750) there, so
    // the button's centre lies 50 units in and 20 down from it.
    shop->btnClose = RewardUI::CloseButton(r, {440, 730});
    shop->lockGroup = RewardUI::LockGroup(r);
    root->SetActive(false);
    return shop;
}
