/*
 * Runs one achievement tier from its record to its payout. Awake prepares the reward names and the
 * button; Start then reads the targets and rewards that AchieveAttribute and AchieveNumberIndex
 * select, so both must be set before it runs. By default progress and claim marks are not kept
 * here: they are parsed on demand from the counter text AchieveManager holds, so label colour,
 * notice and claim judge the same text. A click adds the claim mark to that text and then pays
 * through CurrencyManager or DataCenter, while CheckAchieve reacts to a count the manager has just
 * changed.
 */
#include "achievements/AchieveBase.h"

#include <charconv>
#include <optional>

#include "achievements/AchieveManager.h"
#include "achievements/UIPanelAchieveAlert.h"
#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "tables/AchieveConfig.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "ui/UICommon.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

using platform::GameObject;

namespace {

std::string Trimmed(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) {
        return {};
    }
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// Keeps empty pieces so that an index stays equal to the tier number: "10||50" gives "10", "" and
// "50", and an empty text gives one empty piece.
std::vector<std::string> SplitBars(std::string_view s) {
    std::vector<std::string> out;
    while (true) {
        size_t bar = s.find('|');
        out.emplace_back(s.substr(0, bar));
        if (bar == std::string_view::npos) {
            return out;
        }
        s.remove_prefix(bar + 1);
    }
}

// The whole trimmed text must be a number that fits an int; "", "12x" and an overflowing value all
// give nullopt rather than a partial result.
std::optional<int> ParseInt(std::string_view s) {
    std::string t = Trimmed(s);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return v;
}

// "{n}" replaced by the n-th value; a placeholder without a value stays as it is.
std::string Format(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                std::optional<int> n = ParseInt(pattern.substr(i + 1, close - i - 1));
                if (n && *n >= 0 && static_cast<size_t>(*n) < values.size()) {
                    out += values[static_cast<size_t>(*n)];
                    // Jumps to the closing brace, so the inserted value is not itself searched for
                    // placeholders.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string Word(int id) {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    return tables ? tables->GetWordText(id) : std::string();
}

} // namespace

// The reward names are looked up once, here, because InitData writes the label from this map on
// the later Start.
void AchieveBase::Awake() {
    _rewardDic = {{RewardType::EXP, Word(74)},        {RewardType::DIAMOND, Word(67)},
                  {RewardType::ADDBLOOD, Word(2005)}, {RewardType::SPEED, Word(2006)},
                  {RewardType::ADDMONEY, Word(2003)}, {RewardType::REFRESH, Word(2004)}};
    BindButton();
}

void AchieveBase::Start() {
    if (!ReadsData()) {
        return;
    }
    // The id must be set before InitData: the label colour it ends with reads the counter through
    // this id.
    _achieveID = KindID();
    InitData();
}

void AchieveBase::InitData() {
    if (!AchieveAttribute) {
        platform::Log::Error("AchieveBase: entry " + GetGameObject().GetName() +
                             " has no achievement record");
        return;
    }
    // Targets and rewards are parallel lists indexed by tier: with "10|50|100" and "5|8|12", tier
    // 1 needs 50 and pays 8.
    tempA = SplitBars(Trimmed(TargetCell()));
    tempB = SplitBars(Trimmed(AchieveAttribute->rewardNumber));
    int type = AchieveAttribute->rewardType;
    // The range check keeps the cast below within RewardType, whose values run from 1 to 6.
    if (type < 1 || type > 6) {
        platform::Log::Error("AchieveConfig record " + std::to_string(AchieveAttribute->id) +
                             " field rewardType: " + std::to_string(type) +
                             " is no reward type; it pays EXP");
        type = 1;
    }
    _RewardType = static_cast<RewardType>(type);
    // A negative index becomes a huge size_t here, so the one upper-bound test rejects it as well.
    size_t tier = static_cast<size_t>(AchieveNumberIndex);
    std::optional<int> reward = tier < tempB.size() ? ParseInt(tempB[tier]) : std::nullopt;
    if (!reward || tier >= tempA.size() || !ParseInt(tempA[tier])) {
        platform::Log::Error("AchieveConfig record " + std::to_string(AchieveAttribute->id) +
                             ": tier " + std::to_string(AchieveNumberIndex) +
                             " has no target or reward number");
    }
    // A tier with a target but no readable reward stays claimable and pays 0; one without a target
    // is never reached, since Target gives INT32_MAX.
    _RewardNumber = reward.value_or(0);
    // From here on clicks and checks act on this entry; before it, both return at once.
    mHasData = true;
    SetButtonLabel();
}

std::string AchieveBase::TargetCell() const {
    return AchieveAttribute ? AchieveAttribute->number : std::string();
}

int AchieveBase::Target() const {
    size_t tier = static_cast<size_t>(AchieveNumberIndex);
    // A tier without a readable target is never reached.
    return tier < tempA.size() ? ParseInt(tempA[tier]).value_or(INT32_MAX) : INT32_MAX;
}

std::string AchieveBase::CounterText() const {
    AchieveManager* m = Manager();
    return m ? m->GetAchieveDataStore(_achieveID) : std::string();
}

int AchieveBase::Progress() const {
    return AchieveManager::CountOf(CounterText());
}

// The mark is looked up by tier in the text that all tiers of the achievement share, so claiming
// one tier leaves the others open.
bool AchieveBase::IsClaimed() const {
    return AchieveManager::HasDoneMark(CounterText(), AchieveNumberIndex);
}

std::string AchieveBase::Numeral() const {
    static const char* const numerals[] = {"I", "II", "III"};
    return AchieveNumberIndex >= 0 && AchieveNumberIndex < 3
               ? numerals[AchieveNumberIndex]
               : std::to_string(AchieveNumberIndex + 1);
}

std::string AchieveBase::FormatLabel(const std::vector<std::string>& values) const {
    return Format(UICommon::ReplaceEnter(Word(2522)), values);
}

void AchieveBase::SetButtonLabel() {
    if (!AchieveAttribute) {
        return;
    }
    const std::string& name = AchieveAttribute->achieveName;
    // The name is split at its first "[" so that only the part before it gets the yellow colour.
    // For tier 1 with target 50, "Wins {0}[{1}]" becomes "[f0f000]Wins II[-]" and "[50]"; "{0}" in
    // the second part is replaced by nothing.
    size_t open = name.find('[');
    std::string first = name.substr(0, open);
    std::string second = open == std::string::npos ? std::string() : name.substr(open);
    size_t tier = static_cast<size_t>(AchieveNumberIndex);
    std::string target = tier < tempA.size() ? Trimmed(tempA[tier]) : std::string();
    WriteLabel(
        FormatLabel({"[f0f000]" + Format(first, {Numeral()}) + "[-]", _rewardDic[_RewardType],
                     std::to_string(_RewardNumber), Format(second, {"", target})}));
    ColourLabel(IsReward());
}

void AchieveBase::WriteLabel(const std::string& text) {
    GameObject* button = ButtonObj.Get();
    GameObject* child = button ? button->FindChild("Label") : nullptr;
    if (auto* label = child ? child->GetComponent<platform::UILabel>() : nullptr) {
        label->SetText(text);
    }
}

void AchieveBase::ColourLabel(AchieveState state) {
    GameObject* button = ButtonObj.Get();
    GameObject* child = button ? button->FindChild("Label") : nullptr;
    auto* label = child ? child->GetComponent<platform::UILabel>() : nullptr;
    if (!label) {
        return;
    }
    switch (state) {
    case AchieveState::Done:
        label->SetColor({DoneColor[0], DoneColor[1], DoneColor[2], 1.0f});
        break;
    case AchieveState::NotDone:
        label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        break;
    case AchieveState::AlreadyDone:
        label->SetColor({AlreadyDoneColor[0], AlreadyDoneColor[1], AlreadyDoneColor[2], 1.0f});
        break;
    }
}

// Reads back what the label shows, "" when the button or label is absent; CheckAchieve takes the
// title of its notice from it.
std::string AchieveBase::LabelText() const {
    GameObject* button = ButtonObj.Get();
    GameObject* child = button ? button->FindChild("Label") : nullptr;
    auto* label = child ? child->GetComponent<platform::UILabel>() : nullptr;
    return label ? label->GetText() : std::string();
}

void AchieveBase::BindButton() {
    GameObject* button = GetGameObject().FindChild("Button");
    if (!button) {
        platform::Log::Error("AchieveBase: entry " + GetGameObject().GetName() +
                             " has no child \"Button\"");
        return;
    }
    ButtonObj = button->GetWeak();
    if (auto* b = button->GetComponent<platform::UIButton>()) {
        // The handler holds a weak reference, so a click that arrives after the entry is destroyed
        // does nothing.
        platform::Weak<AchieveBase> self = GetWeak<AchieveBase>();
        b->AddClick([self] {
            if (AchieveBase* entry = self.Get()) {
                entry->ButtonClick(entry->ButtonObj.Get());
            }
        });
    }
}

// Judges the counter text anew on each call. With target 10 at tier 0, "9|0" is NotDone, "10|0" is
// Done and "10|0done0" is AlreadyDone; a claimed tier stays AlreadyDone whatever the progress.
AchieveState AchieveBase::IsReward() {
    // The menu's achievement badge joins here once the menu panel exists.
    if (Progress() >= Target() && !IsClaimed()) {
        return AchieveState::Done;
    }
    return IsClaimed() ? AchieveState::AlreadyDone : AchieveState::NotDone;
}

void AchieveBase::ButtonClick(GameObject* /*button*/) {
    if (!mHasData) {
        return;
    }
    bool claimed = IsClaimed();
    // The mark is tested as well as the progress, because progress stays at or above the target
    // after a claim and would otherwise pay again.
    if (Progress() < Target() || claimed) {
        platform::Log::Info((claimed ? "AlreadyDone" : "NotDone") +
                            std::to_string(AchieveNumberIndex));
        return;
    }
    // Fetched before the batch opens, so that this early return cannot leave a batch open.
    AchieveManager* manager = Manager();
    if (!manager) {
        return;
    }
    // The mark and the reward are one fact: stored together or not at all.
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    // In debug no batch is opened, as the manager then keeps the mark in memory only. The same
    // condition guards CommitBatch, so the two calls stay paired.
    if (data && !IsDebug()) {
        data->BeginBatch();
    }
    manager->ChangeAchieveDoneStatus(_achieveID, AchieveNumberIndex);
    GetReward();
    if (data && !IsDebug()) {
        data->CommitBatch();
    }
    // The counter text now carries the mark, so this turns the label to the already-done colour.
    ColourLabel(IsReward());
}

void AchieveBase::GetReward() {
    platform::Log::Info("You Will Get id: " + std::to_string(static_cast<int>(_RewardType)) +
                        " number: " + std::to_string(_RewardNumber) + ".");
    Globals& g = Globals::Instance();
    switch (_RewardType) {
    case RewardType::EXP:
        if (CurrencyManager* c = g.MCurrencyManager.Get()) {
            c->AddEXP(_RewardNumber);
        }
        break;
    case RewardType::DIAMOND:
        if (CurrencyManager* c = g.MCurrencyManager.Get()) {
            c->AddDiamond(_RewardNumber);
        }
        break;
    case RewardType::ADDBLOOD:
    case RewardType::SPEED:
    case RewardType::ADDMONEY:
    case RewardType::REFRESH: {
        // The four item rewards differ only in the item name, which is appended to ItemRoot to
        // form the stock key.
        std::string_view item = _RewardType == RewardType::ADDBLOOD   ? GameDefines::AddBlood
                                : _RewardType == RewardType::SPEED    ? GameDefines::DoubleSpeed
                                : _RewardType == RewardType::ADDMONEY ? GameDefines::AddMoney
                                                                      : GameDefines::SubCD;
        if (DataCenter* data = g.MDataCenter.Get()) {
            std::string key = std::string(GameDefines::ItemRoot) + std::string(item);
            // A negative stored count is taken as 0, so a reward of 3 on a stock of -1 leaves 3
            // and not 2.
            data->SetShopListItem(key, std::max(0, data->GetShopListItem(key)) + _RewardNumber);
        }
        break;
    }
    }
    if (UIManager* ui = g.MUIManager.Get()) {
        if (auto* tip = ui->GetUIPanel<UIPanelLabelTip>()) {
            tip->SetDescription(Word(2503));
        }
    }
}

// Called after counts, possibly many times for one tier. An entry whose Start has not run yet is
// skipped and gets its turn at a later check.
void AchieveBase::CheckAchieve() {
    if (!mHasData || !AchieveAttribute) {
        return;
    }
    platform::Log::Info("CheckAchieve" + std::to_string(AchieveAttribute->id));
    if (Progress() < Target() || IsClaimed()) {
        return;
    }
    // Reached since the label was written: it turns green now, not at the next menu visit.
    ColourLabel(AchieveState::Done);
    std::string label = LabelText();
    platform::Log::Info(label + "...Has Been Done");
    // Cuts the label before its first "-" and puts "-]" back. When the label opens with the
    // coloured name, "[f0f000]Wins II[-]..." gives "[f0f000]Wins II[-]", with the colour tag
    // closed again.
    std::string title = Trimmed(label.substr(0, label.find('-'))) + "-]";
    Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    std::string key = std::string(GameDefines::AchieveAlert) + title;
    // The stored key is what keeps the notice to one showing: a tier that is reached but unclaimed
    // gets this far on every check.
    if (!data || data->DataHasKey(key)) {
        return;
    }
    UIManager* ui = g.MUIManager.Get();
    auto* alert = ui ? ui->GetUIPanel<UIPanelAchieveAlert>(true) : nullptr;
    if (alert) {
        alert->SetDescription(title);
        alert->SetDestoryTime();
    }
    data->SetDataString(key, "1");
}

AchieveManager* AchieveBase::Manager() const {
    return Globals::Instance().MAchieveManager.Get();
}

bool AchieveBase::IsDebug() const {
    return Globals::Instance().MIsDebug;
}
