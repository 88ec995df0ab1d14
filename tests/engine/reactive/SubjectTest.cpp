/*
 * Tests the push-style streams: subjects, the operators chained onto them, and the properties and
 * collections that announce their changes. A subscription lasts as long as its Disposable or the
 * composite it was added to, and callbacks may end, add or destroy things while a dispatch is
 * running. The tests collect what arrives in vectors or counters and compare the exact order or
 * total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace Engine {
namespace {

TEST(Subject, DisposingAndSubscribingInsideCallbacksIsSafe) {
    Subject<int> s;
    std::vector<std::string> log;
    Disposable first, late;
    Disposable second;
    first = s.Subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        first.Dispose();   // itself
        second.Dispose();  // a later subscriber: not called in this dispatch
        if (late.IsEmpty())
            late = s.Subscribe([&](int w) { log.push_back("late " + std::to_string(w)); });
    });
    second = s.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    s.OnNext(1);
    s.OnNext(2);
    // The subscriber added during the first dispatch gets nothing from it and starts with 2. By
    // then the first two subscriptions have both ended.
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "late 2"}));
}

TEST(Subject, SourceDestroyedInsideItsOwnCallback) {
    auto s = std::make_unique<Subject<int>>();
    int calls = 0;
    Disposable keep = s->Subscribe([&](int) {
        ++calls;
        // Destroys the subject while its OnNext is still on the stack. The second subscriber is
        // called all the same, which gives two calls.
        s.reset();
    });
    Disposable other = s->Subscribe([&](int) { ++calls; });
    s->OnNext(1);
    EXPECT_EQ(calls, 2);  // the dispatch finishes on the state it started with
    keep.Dispose();       // disposing after the source is gone does nothing
}

TEST(Subject, RaiiAndComposites) {
    Subject<> s;
    int calls = 0;
    CompositeDisposable group;
    {
        Disposable d = s.Subscribe([&] { ++calls; });
        s.OnNext();
    }
    // The group takes over the handle; left as a temporary, it would end the subscription at the
    // end of the statement.
    s.Subscribe([&] { calls += 10; }).AddTo(group);
    s.Subscribe([&] {
         calls += 100;
         group.Dispose();  // ends itself and its sibling from inside
     }).AddTo(group);
    s.OnNext();
    s.OnNext();
    // The scoped subscription counted 1 before it ended. The first OnNext after it adds 10 and
    // 100, and the second finds nobody left.
    EXPECT_EQ(calls, 1 + 110);
    EXPECT_FALSE(s.HasObservers());
    s.Subscribe([&] { ++calls; }).AddTo(group);  // a disposed composite ends additions at once
    s.OnNext();
    EXPECT_EQ(calls, 111);
}

TEST(Observable, Operators) {
    Subject<int> a, b;
    std::vector<int> got;
    auto evensDoubled = a.AsObservable().Where([](int v) { return v % 2 == 0; }).Select([](int v) {
        return v * 2;
    });
    Disposable d1 =
        Observable<int>::Merge({evensDoubled, b.AsObservable().Skip(1)}).Subscribe([&](int v) {
            got.push_back(v);
        });
    Disposable d2 = a.AsObservable().Take(2).Subscribe([&](int v) { got.push_back(-v); });
    for (int i = 1; i <= 4; ++i) a.OnNext(i);
    b.OnNext(100);
    b.OnNext(200);
    // Values from a run through both subscriptions in order: 1 gives only -1, 2 gives 4 and then
    // -2, 3 is odd and past Take(2), and 4 gives 8. From b, Skip(1) drops 100 and passes 200.
    EXPECT_EQ(got, (std::vector<int>{-1, 4, -2, 8, 200}));
    d1.Dispose();
    a.OnNext(6);
    EXPECT_EQ(got.size(), 5u);
}

TEST(ReactiveProperty, NotifiesOnChangeOnlyAndKeepsThePreviousValue) {
    ReactiveProperty<int> p(1);
    std::vector<int> all, changes;
    Disposable d1 = p.Subscribe([&](int v) { all.push_back(v); });
    Disposable d2 = p.SubscribeChanges([&](int v) { changes.push_back(v); });
    p.SetValue(1);
    p = 2;
    p.SetValueAndForceNotify(2);
    // Subscribe delivers the current 1 at once, while SubscribeChanges waits for a change. Setting
    // 1 again is silent; the forced 2 reaches both.
    EXPECT_EQ(all, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(changes, (std::vector<int>{2, 2}));

    const ReadOnlyReactiveProperty<int>& view = p;
    EXPECT_EQ(view.Value(), 2);

    ExtendedReactiveProperty<int> e(5);
    e = 7;
    e = 7;
    // Assigning 7 twice must not overwrite the previous value with 7.
    EXPECT_EQ(e.PreviousValue(), 5);
    e = 3;
    EXPECT_EQ(e.PreviousValue(), 7);

    ReactiveProperty<int> copy(p);  // same value, nobody listening
    copy = 9;
    EXPECT_EQ(changes.size(), 2u);
}

TEST(ReactiveCollection, StreamsReportAddsRemovesAndCounts) {
    ReactiveCollection<int> c;
    std::vector<int> counts;
    std::vector<std::pair<std::size_t, int>> removed;
    Disposable d1 = c.ObserveCountChanged().Subscribe([&](int n) { counts.push_back(n); });
    Disposable d2 = c.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<int>& e) {
        removed.push_back({e.index, e.value});
    });
    c.Add(5);
    c.Add(6);
    c.Insert(0, 4);
    // Remove takes a value, not an index: 5 sits at index 1 of {4, 5, 6}.
    EXPECT_TRUE(c.Remove(5));
    EXPECT_FALSE(c.Remove(42));
    c.Clear();
    c.Clear();
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 2, 0}));
    // Clear reports its removals from the back, 6 at index 1 and then 4 at index 0, but only one
    // count change. Clearing the empty list reports nothing.
    EXPECT_EQ(removed, (std::vector<std::pair<std::size_t, int>>{{1, 5}, {1, 6}, {0, 4}}));
}

}  // namespace
}  // namespace Engine
