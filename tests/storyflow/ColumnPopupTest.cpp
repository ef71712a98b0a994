#include "Layers/StoryFlow/ColumnPopup.h"

#include "BaseClasses/Tags.h"
#include "tests/popups/PopupsTest.h"

namespace {

using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;
using ColumnPopupTest = PopupsTest;

struct Column {
    static constexpr const char* kPath = "layout/test/column.json";
    static constexpr engine::Size kSize{572, 300};
    enum { kHeading = 1, kBox = 2, kLeft = 3, kRight = 4 };
};

// As the builder writes a column: each part's gap under what hangs before it, a spot for what the code makes, and a
// row whose gap is its first part's.
constexpr char kLayout[] = R"({"width": 572, "height": 300, "parts": [
    {"type": "node", "tag": 1, "x": 286, "y": 0, "ax": 0.5, "ay": 0.5, "width": 400, "height": 60, "gap": 10},
    {"type": "node", "tag": 2, "x": 286, "y": 0, "ax": 0.5, "ay": 1, "gap": 25},
    {"type": "node", "tag": 3, "x": 100, "y": 0, "ax": 0, "ay": 0.5, "width": 200, "height": 80, "gap": -5},
    {"type": "node", "tag": 4, "x": 400, "y": 0, "ax": 0.5, "ay": 0.5, "width": 50, "height": 30}
]})";

TEST_F(ColumnPopupTest, PartsHangByTheGapsOfTheirLayoutAndWhatTheCodeMakesTakesItsSpot) {
    writeFile(Column::kPath, kLayout);
    ColumnPopup* popup = ColumnPopup::open<Column>("");
    step(kAnimation);
    Node* box = Node::create();
    box->setContentSize({120, 90});
    popup->hang(Column::kHeading)->hangAt(Column::kBox, box)->hangRow({Column::kLeft, Column::kRight});

    const Rect heading = findByTag(popup, Column::kHeading)->getBoundingBox();
    const Rect left = findByTag(popup, Column::kLeft)->getBoundingBox();
    const Rect right = findByTag(popup, Column::kRight)->getBoundingBox();
    EXPECT_EQ(findByTag(popup, Column::kBox), box) << "the spot is gone";
    EXPECT_THAT(std::vector<float>({box->getPositionX(), heading.minY() - box->getBoundingBox().maxY(),
                                    left.maxY() - box->getBoundingBox().minY(), right.maxY() - left.maxY()}),
                ElementsAre(286, 25, 5, 0));

    // Where the code chooses the gap, the layout's does not count.
    popup->hang(Column::kHeading, 40);
    EXPECT_FLOAT_EQ(left.minY() - findByTag(popup, Column::kHeading)->getBoundingBox().maxY(), 40);
    popup->hang(Column::kRight);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("tag 4 hangs by no gap")));
    popup->hide();
    step(2 * kAnimation);
}

}  // namespace
