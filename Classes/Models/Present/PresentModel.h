#pragma once

#include "Models/Item/BaseItemModel.h"

/// A present: what the master says it holds, and for one in the box or the history, when it came.
class PresentModel final : public Ref {
public:
    enum class PresentType { Item = 1, Avatar = 2 };
    /// Any other status from the server means that the present stays in the box.
    enum class PresentReceiveStatus { None = -1, Received = 1 };

    /// A copy of what the master says; the player's fields keep their defaults.
    static PresentModel* create(const PresentModel* source) {
        auto* copy = engine::make<PresentModel>();
        copy->setPresentId(source->getPresentId());
        copy->setType(source->getType());
        copy->setItemId(source->getItemId());
        copy->setItemCount(source->getItemCount());
        copy->setDescription(source->getDescription());
        copy->setStart(source->getStart());
        copy->setEnd(source->getEnd());
        return copy;
    }

    /// Null for an unknown item or type. Looked up when first asked for, since the avatars may be downloaded later.
    BaseItemModel* getItem() const;
    /// What the item's own master says of it; empty for an unknown item.
    std::string getItemDescription() const;
    bool isReceiveLimit() const { return getReceiveLimit() != 0; }

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, PresentId, -1);
    PROPERTY(PresentType, Type, PresentType::Item);
    PROPERTY(int, ItemId, -1);
    PROPERTY(int, ItemCount);
    PROPERTY(std::string, Description);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
    /// Its id in the player's box.
    PROPERTY(int, PresentLogId, -1);
    /// 0 when it can be received at any time.
    PROPERTY(int, ReceiveLimit);
    /// When it entered the box.
    PROPERTY(int, ReceiveDate);
    /// When it was received.
    PROPERTY(int, GetItemDate);
    PROPERTY(PresentReceiveStatus, Status, PresentReceiveStatus::None);

private:
    mutable RefPtr<BaseItemModel> item_;
};
