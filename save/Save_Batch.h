// Save_Batch: a scoped group of save writes that lands as one atomic change or not at all.
#pragma once

// The way every player action that writes more than one key is written: a kill between "coins taken"
// and "item given" would otherwise lose the coins, and one between "reward credited" and "reward
// cleared" would pay it twice.
//
//     Save_Batch batch;
//     DataSaved::Decrease_Coin(price, true);
//     DataSaved::Increase_Sum_Item_Support(item, 1);
//     if (!batch.Commit()) { /* nothing was written; say so */ }
//
// Leaving the scope without Commit abandons everything written inside it, nested batches included.
// Change signals raised inside the batch wait for the outermost commit and are dropped with it.
class Save_Batch {
public:
    Save_Batch();
    ~Save_Batch();
    Save_Batch(const Save_Batch&) = delete;
    Save_Batch& operator=(const Save_Batch&) = delete;

    // Answers whether the writes are durable (an inner batch: whether they are still accepted);
    // a second call answers false and changes nothing.
    bool Commit();
    void Abandon();

private:
    bool m_Is_Open = true;
};
