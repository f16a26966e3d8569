<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Advertising</name>
    <message>
        <source>宣伝</source>
        <translation>Advertise</translation>
    </message>
    <message>
        <source>ポスターを壁に貼る</source>
        <translation>Put up posters</translation>
    </message>
    <message>
        <source>雑誌に載せる</source>
        <translation>Advertise in a magazine</translation>
    </message>
    <message>
        <source>新聞の広告に載せる</source>
        <translation>Advertise in a newspaper</translation>
    </message>
    <message>
        <source>テレビのコマーシャルをやる</source>
        <translation>Run a TV commercial</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ポスター</source>
        <translation>Posters</translation>
    </message>
    <message>
        <source>ポスターの枚数</source>
        <translation>How many posters</translation>
    </message>
    <message>
        <source>５００枚</source>
        <translation>500</translation>
    </message>
    <message>
        <source>１０００枚</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>５０００枚</source>
        <translation>5000</translation>
    </message>
    <message>
        <source>１００００枚</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>５００００枚</source>
        <translation>50000</translation>
    </message>
    <message>
        <source>金額</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>円</source>
        <translation> yen</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新聞</source>
        <translation>Newspaper</translation>
    </message>
    <message>
        <source>金額              ３５００００円</source>
        <translation>Cost: 350000 yen</translation>
    </message>
    <message>
        <source>新聞に    載せます</source>
        <translation>Run the ad?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>雑誌に載せます</source>
        <translation>Magazine Ad</translation>
    </message>
    <message>
        <source>金額              ２０００００円</source>
        <translation>Cost: 200000 yen</translation>
    </message>
    <message>
        <source>雑誌に 載せます</source>
        <translation>Run the ad?</translation>
    </message>
    <message>
        <source>テレビ</source>
        <translation>Television</translation>
    </message>
    <message>
        <source>金額                ２００００００円</source>
        <translation>Cost: 2000000 yen</translation>
    </message>
    <message>
        <source>楽しい本が                  いっぱい</source>
        <translation>Lots of fun books!</translation>
    </message>
    <message>
        <source>ヒバリ堂</source>
        <translation>Hibaridou</translation>
    </message>
    <message>
        <source>ＣＭを  作ります</source>
        <translation>Make the commercial?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CustomerWindow</name>
    <message>
        <source>人</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>年齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>歳</source>
        <translation> yrs</translation>
    </message>
    <message>
        <source>欲しい本</source>
        <translation>Wants</translation>
    </message>
    <message>
        <source>来た回数</source>
        <translation>Visits</translation>
    </message>
    <message>
        <source>回</source>
        <translation>times</translation>
    </message>
    <message>
        <source>満足</source>
        <translation>Happy</translation>
    </message>
    <message>
        <source>追い出す</source>
        <translation>Throw out</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>メイン</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ツール</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>売り上げグラフ</source>
        <translation>Sales Graph</translation>
    </message>
    <message>
        <source>毎月の売り上げ</source>
        <translation>Monthly Sales</translation>
    </message>
    <message>
        <source>The ヒバリ堂 弐</source>
        <translation>The Hibaridou 2</translation>
    </message>
    <message>
        <source>メニュー(&amp;M)</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>はじめから(&amp;N)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>記録(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>読み込み(&amp;L)</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>終了(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>行動(&amp;K)</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>本棚の追加(&amp;H)</source>
        <translation>Add a &amp;Shelf</translation>
    </message>
    <message>
        <source>掃除させる(&amp;C)</source>
        <translation>&amp;Clean</translation>
    </message>
    <message>
        <source>アルバイトを募集(&amp;A)</source>
        <translation>&amp;Hire a Part-timer</translation>
    </message>
    <message>
        <source>アルバイト設定(&amp;S)</source>
        <translation>Part-timer Se&amp;ttings</translation>
    </message>
    <message>
        <source>アルバイト解雇(&amp;Y)</source>
        <translation>&amp;Dismiss the Part-timer</translation>
    </message>
    <message>
        <source>意見を聞く(&amp;H)</source>
        <translation>Ask for &amp;Opinions</translation>
    </message>
    <message>
        <source>宣伝する(&amp;S)</source>
        <translation>Ad&amp;vertise</translation>
    </message>
    <message>
        <source>放火する(&amp;H)</source>
        <translation>Set a &amp;Fire</translation>
    </message>
    <message>
        <source>消防車を呼ぶ(&amp;Y)</source>
        <translation>Call the Fire &amp;Brigade</translation>
    </message>
    <message>
        <source>２階を借りる(&amp;K)</source>
        <translation>&amp;Rent the 2nd Floor</translation>
    </message>
    <message>
        <source>火災保険に入る(&amp;K)</source>
        <translation>Take Out Fire &amp;Insurance</translation>
    </message>
    <message>
        <source>１階を買い取る(&amp;I)</source>
        <translation>Buy the &amp;1st Floor</translation>
    </message>
    <message>
        <source>２階を買い取る(&amp;I)</source>
        <translation>Buy the &amp;2nd Floor</translation>
    </message>
    <message>
        <source>情報(&amp;Z)</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>売り上げ詳細(&amp;U)</source>
        <translation>Sales &amp;Details</translation>
    </message>
    <message>
        <source>売り上げグラフ(&amp;G)</source>
        <translation>Sales &amp;Graph</translation>
    </message>
    <message>
        <source>ウインドウ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>メイン(&amp;M)</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>情報(&amp;I)</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>効果音(&amp;K)</source>
        <translation>Sound &amp;Effects</translation>
    </message>
    <message>
        <source>壁紙(&amp;K)</source>
        <translation>&amp;Wallpaper</translation>
    </message>
    <message>
        <source>スピード(&amp;S)</source>
        <translation>S&amp;peed</translation>
    </message>
    <message>
        <source>あり(&amp;Y)</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>なし(&amp;N)</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <source>表示(&amp;H)</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>非表示(&amp;N)</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>超高速(&amp;K)</source>
        <translation>&amp;Very Fast</translation>
    </message>
    <message>
        <source>はやい(&amp;F)</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>ふつう(&amp;M)</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>おそい(&amp;O)</source>
        <translation>S&amp;low</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>遊びかた(&amp;A)</source>
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>ヒバリ堂2ファイル (*.hr2)</source>
        <translation>Hibaridou 2 Games (*.hr2)</translation>
    </message>
    <message>
        <source>ヒバリ堂ファイル (*.hr2)</source>
        <translation>Hibaridou 2 Games (*.hr2)</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>  The ヒバリ堂 弐はヒバリ堂を経営するゲームです                              まず本棚を置きます、置き方は下の操作の仕方に書いてあります。       本棚を置くとお客さんがきてくれます。お客さんは本を買う人と売る人がいます。                                                                                    しばらくすると、部屋が汚れてきます。部屋が汚れると人気度が下がるので掃除をします。                                                                       １ヶ月ごとに部屋の借り賃が取られます。部屋を買い取っていると払わなくていいです。                                                                           あとは人の意見を聞きながらゲームを進めるとうまくいくでしょう。</source>
        <translation>The Hibaridou 2 is a game about running the Hibaridou bookshop.
First put up shelves; how to do it is under Commands below. Once you have shelves, customers come: some buy books and some sell them to you.
After a while the shop gets dirty. A dirty shop loses its appeal, so have it cleaned.
Rent is charged every month; a floor you have bought needs no rent.
Listen to your customers&apos; opinions as you play and you will do well.</translation>
    </message>
    <message>
        <source>   ６月になると税金がひかれます。税金はその年に儲けたお金の４０％です。                                                                                      時々火事が起こります、火事がおきると本棚が燃えて損害がでるので。火災保険に入るといいでしょう。                                                    お店にきているお客さんをクリックするとお客さんの情報が出ます。</source>
        <translation>Every June you pay tax: 40% of what you earned that year.
Fires break out now and then and burn shelves, so fire insurance is a good idea.
Click a customer in the shop to see who they are.</translation>
    </message>
    <message>
        <source>本棚を追加する</source>
        <translation>Add a Shelf</translation>
    </message>
    <message>
        <source>   このボタンを押すと本棚を追加することができます。            本棚の値段は１棚１０万円です。本棚を追加すると知名度と人気度が上がります。                                                                また、本棚がないとお客さんは来てくれません。</source>
        <translation>Press this button to add a shelf. Each shelf costs 100000 yen. Adding shelves raises the shop&apos;s fame and appeal.
Without shelves, no customers will come.</translation>
    </message>
    <message>
        <source>アルバイトを雇う</source>
        <translation>Hire a Part-timer</translation>
    </message>
    <message>
        <source>  アルバイトを雇うコマンドです。金額は雇った人それぞれです。     アルバイトを雇うとお客さんが売りに来た本を勝手に買い取ってくれます。アルバイトは、買い取る金額を決めたり、掃除をしたり、本棚を購入させることもできます。</source>
        <translation>Hires a part-timer; each applicant asks for a different wage. A part-timer buys the books customers bring in for you, and can also be set to decide the price, clean and buy shelves.</translation>
    </message>
    <message>
        <source>アルバイト解雇</source>
        <translation>Dismiss the Part-timer</translation>
    </message>
    <message>
        <source>  雇っているアルバイトを辞めさせます。辞めさせると人気度が下がります。</source>
        <translation>Lets your part-timer go. Dismissing a part-timer lowers the shop&apos;s appeal.</translation>
    </message>
    <message>
        <source>アルバイト設定</source>
        <translation>Part-timer Settings</translation>
    </message>
    <message>
        <source>  雇っているアルバイトの設定をします。設定できるのは、本を買い取る額と、掃除と本棚購入です。</source>
        <translation>Sets up your part-timer. You can set how much they pay for books, when they clean and when they buy shelves.</translation>
    </message>
    <message>
        <source>掃除させる</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>  部屋を掃除します。１回５万円かかります、部屋が汚いと人気度が下がり、売り上げが下がります。</source>
        <translation>Cleans the shop. Each cleaning costs 50000 yen. A dirty shop loses appeal, and your sales drop.</translation>
    </message>
    <message>
        <source>宣伝する</source>
        <translation>Advertise</translation>
    </message>
    <message>
        <source>   自分のお店を宣伝します。宣伝方法はポスター、雑誌、新聞、コマーシャルです。宣伝をすると知名度が上がり売り上げも伸びますがかなりお金がかかるので、資金に余裕ができてからにした方がいいでしょう。</source>
        <translation>Advertises your shop with posters, magazines, newspapers or a TV commercial. Advertising raises your fame and your sales, but it costs a lot: better wait until you have money to spare.</translation>
    </message>
    <message>
        <source>売り上げグラフ</source>
        <translation>Sales Graph</translation>
    </message>
    <message>
        <source>   月ごとの利益が折れ線グラフになっています。</source>
        <translation>Your profit month by month, as a line graph.</translation>
    </message>
    <message>
        <source>意見を聞く</source>
        <translation>Ask for Opinions</translation>
    </message>
    <message>
        <source>   お店に対しての意見を聞けます。なかなか役に立つことを言うので、よく聞くことにしましょう。</source>
        <translation>Hear what customers think of the shop. They say useful things, so listen to them often.</translation>
    </message>
    <message>
        <source>売り上げ詳細</source>
        <translation>Sales Details</translation>
    </message>
    <message>
        <source>   売り上げの詳細です。何にいくら使ったかがわかるので。ときどき見ることにしてください。</source>
        <translation>Your sales in detail: what you spent and how much. Have a look now and then.</translation>
    </message>
    <message>
        <source>放火する</source>
        <translation>Set a Fire</translation>
    </message>
    <message>
        <source>   自分の店を放火して燃やします。見つかると裁判になります、裁判で有罪になると営業停止で、ゲームオーバーになってしまいます。</source>
        <translation>Sets fire to your own shop. If you are found out you go to court, and a guilty verdict closes your shop: game over.</translation>
    </message>
    <message>
        <source>消防車を呼ぶ</source>
        <translation>Call the Fire Brigade</translation>
    </message>
    <message>
        <source>   消防車を呼びます、火事のときに呼ぶとすぐに火を消してくれます。しかし、５００万円かかるので、火災保険に入るといいでしょう。</source>
        <translation>Calls the fire brigade, which puts out a fire at once. It costs 5000000 yen, though, so fire insurance is a good idea.</translation>
    </message>
    <message>
        <source>火災保険に入る</source>
        <translation>Take Out Fire Insurance</translation>
    </message>
    <message>
        <source>   火災保険に入ります。月１万円です、火災保険に入っていると火事になると保健がおりるので入っていた方がいいでしょう</source>
        <translation>Takes out fire insurance for 10000 yen a month. When you are insured a fire pays out, so it is worth having.</translation>
    </message>
    <message>
        <source>２階を借りる</source>
        <translation>Rent the 2nd Floor</translation>
    </message>
    <message>
        <source>   ２階を借ります、月１５万円かかりますが、２階を買い取っておけば払わなくていいです。２階を借りると売り上げもあがります。</source>
        <translation>Rents the 2nd floor for 150000 yen a month, or nothing once you own it. A 2nd floor raises your sales.</translation>
    </message>
    <message>
        <source>１、２階を買い取る</source>
        <translation>Buy the 1st or 2nd Floor</translation>
    </message>
    <message>
        <source>   部屋を買い取ります。一部屋４０００万円です。部屋を買い取っておくと。借り賃を払わなくていいです。</source>
        <translation>Buys a floor for 40000000 yen each. A floor you own needs no rent.</translation>
    </message>
    <message>
        <source>遊びかた</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>操作の仕方</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>The ヒバリ堂 弐</source>
        <translation>The Hibaridou 2</translation>
    </message>
    <message>
        <source>ゲームの進め方</source>
        <translation>Playing the Game</translation>
    </message>
    <message>
        <source>イベント</source>
        <translation>Events</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>資金</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>円</source>
        <translation> yen</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>週</source>
        <translation>W</translation>
    </message>
    <message>
        <source>今週の利益</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>お店に来た人</source>
        <translation>Visitors</translation>
    </message>
    <message>
        <source>人</source>
        <translation>ppl</translation>
    </message>
    <message>
        <source>今月の利益</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>知名度</source>
        <translation>Fame</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>今年の利益</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>人気度</source>
        <translation>Appeal</translation>
    </message>
</context>
<context>
    <name>Magazine</name>
    <message>
        <source>読む</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Opinions</name>
    <message>
        <source>意見</source>
        <translation>Opinions</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PartTimers</name>
    <message>
        <source>アルバイト</source>
        <translation>Part-timer</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>アルバイト設定</source>
        <translation>Part-timer Settings</translation>
    </message>
    <message>
        <source>階のアルバイト設定</source>
        <translation>F part-timer settings</translation>
    </message>
    <message>
        <source>本を買い取る額</source>
        <translation>Price paid for books</translation>
    </message>
    <message>
        <source>他の店と同じ値段で買い取る</source>
        <translation>Same as other shops</translation>
    </message>
    <message>
        <source>他の店より１０％高く買い取る</source>
        <translation>10% more than other shops</translation>
    </message>
    <message>
        <source>他の店より３０％高くかいとる</source>
        <translation>30% more than other shops</translation>
    </message>
    <message>
        <source>他の店より１０安くかいとる</source>
        <translation>10% less than other shops</translation>
    </message>
    <message>
        <source>他の店より３０％安く買い取る</source>
        <translation>30% less than other shops</translation>
    </message>
    <message>
        <source>掃除</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>汚れが２０％になったら掃除する</source>
        <translation>Clean at 20% dirt</translation>
    </message>
    <message>
        <source>汚れが４０％になったら掃除する</source>
        <translation>Clean at 40% dirt</translation>
    </message>
    <message>
        <source>汚れが６０％になったら掃除する</source>
        <translation>Clean at 60% dirt</translation>
    </message>
    <message>
        <source>汚れが８０％になったら掃除する</source>
        <translation>Clean at 80% dirt</translation>
    </message>
    <message>
        <source>汚れが１００％になったら掃除する</source>
        <translation>Clean at 100% dirt</translation>
    </message>
    <message>
        <source>掃除しない</source>
        <translation>Never clean</translation>
    </message>
    <message>
        <source>本棚購入</source>
        <translation>Buying shelves</translation>
    </message>
    <message>
        <source>資金が２０万円以上だったら購入</source>
        <translation>Buy when funds reach 200000 yen</translation>
    </message>
    <message>
        <source>資金が４０万円以上だったら購入</source>
        <translation>Buy when funds reach 400000 yen</translation>
    </message>
    <message>
        <source>資金が６０万円以上だったら購入</source>
        <translation>Buy when funds reach 600000 yen</translation>
    </message>
    <message>
        <source>資金が８０万円以上だったら購入</source>
        <translation>Buy when funds reach 800000 yen</translation>
    </message>
    <message>
        <source>本棚は買わない</source>
        <translation>Never buy shelves</translation>
    </message>
</context>
<context>
    <name>PurchaseDialog</name>
    <message>
        <source>買い取る値段</source>
        <translation>Purchase Price</translation>
    </message>
    <message>
        <source>定価</source>
        <translation>List price</translation>
    </message>
    <message>
        <source>他の店</source>
        <translation>Other shops</translation>
    </message>
    <message>
        <source>自分の店</source>
        <translation>Your shop</translation>
    </message>
    <message>
        <source>円</source>
        <translation> yen</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>買い取らない</source>
        <translation>Don&apos;t buy</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>記録ファイルに書き込めなくなったため、記録を止めました。ゲームはこのまま続けられます。</source>
        <translation>The journal file can no longer be written, so recording has stopped. The game goes on as before.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>中断に備えた記録を書き込めなくなったため、その記録を止めました。ゲームはこのまま続けられます。</source>
        <translation>The recovery journal can no longer be written, so it has stopped. The game goes on as before.</translation>
    </message>
    <message>
        <source>前回のゲームは、終了しないまま中断されました。中断する直前の状態から再開しますか？</source>
        <translation>The last game was interrupted without being ended. Carry it on from where it was interrupted?</translation>
    </message>
    <message>
        <source>「はい」を選ぶと、指定されたファイルは開かずに、中断したゲームを再開します。</source>
        <translation>Yes carries on the interrupted game and leaves the file you named unopened.</translation>
    </message>
    <message>
        <source>中断に備えた記録を置くフォルダが使えないため、その記録をせずに始めます。ゲームはこのまま続けられます。</source>
        <translation>The folder for the recovery journal cannot be used, so the game starts without one. The game goes on as before.</translation>
    </message>
    <message>
        <source>中断したゲームの記録のうち%1件が読めなかったため、名前の終わりに「.bad」を付けて次のフォルダに残しました。</source>
        <translation>%1 journal(s) of interrupted games could not be read; they were renamed to end in “.bad” and left in this folder:</translation>
    </message>
</context>
<context>
    <name>ReportWindows</name>
    <message>
        <source>売り上げ詳細</source>
        <translation>Sales Details</translation>
    </message>
    <message>
        <source>収入</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>支出</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>円</source>
        <translation> yen</translation>
    </message>
    <message>
        <source>月ごとの利益</source>
        <translation>Monthly profit</translation>
    </message>
    <message>
        <source>万円</source>
        <translation>x10000 yen</translation>
    </message>
</context>
<context>
    <name>StoreView</name>
    <message>
        <source>お店に来た人が</source>
        <translation>Your shop has welcomed</translation>
    </message>
    <message>
        <source>人突破</source>
        <translation>visitors!</translation>
    </message>
    <message>
        <source>おめでとう</source>
        <translation>Congratulations!</translation>
    </message>
</context>
<context>
    <name>ToolPalette</name>
    <message>
        <source>階</source>
        <translation>F</translation>
    </message>
    <message>
        <source>上の階</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下の階</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>１階</source>
        <translation>1F</translation>
    </message>
    <message>
        <source>２階</source>
        <translation>2F</translation>
    </message>
    <message>
        <source>汚れ</source>
        <translation>Dirt</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>hibari</name>
    <message>
        <source>The ヒバリ堂 弐</source>
        <translation>The Hibaridou 2</translation>
    </message>
    <message>
        <source>The ヒバリ堂 Version 2.00</source>
        <translation>The Hibaridou Version 2.00</translation>
    </message>
    <message>
        <source>してない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>している</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>田中 翔太</source>
        <translation>Tanaka Shota</translation>
    </message>
    <message>
        <source>山本 直樹</source>
        <translation>Yamamoto Naoki</translation>
    </message>
    <message>
        <source>中村 彩香</source>
        <translation>Nakamura Ayaka</translation>
    </message>
    <message>
        <source>小林 大輔</source>
        <translation>Kobayashi Daisuke</translation>
    </message>
    <message>
        <source>加藤 遥</source>
        <translation>Kato Haruka</translation>
    </message>
    <message>
        <source>吉田 浩二</source>
        <translation>Yoshida Koji</translation>
    </message>
    <message>
        <source>佐藤 健一</source>
        <translation>Sato Kenichi</translation>
    </message>
    <message>
        <source>鈴木 美咲</source>
        <translation>Suzuki Misaki</translation>
    </message>
    <message>
        <source>高橋 誠</source>
        <translation>Takahashi Makoto</translation>
    </message>
    <message>
        <source>伊藤 由美子</source>
        <translation>Ito Yumiko</translation>
    </message>
    <message>
        <source>渡辺 拓海</source>
        <translation>Watanabe Takumi</translation>
    </message>
    <message>
        <source>山田 恵子</source>
        <translation>Yamada Keiko</translation>
    </message>
    <message>
        <source>松本 和也</source>
        <translation>Matsumoto Kazuya</translation>
    </message>
    <message>
        <source>井上 亮</source>
        <translation>Inoue Ryo</translation>
    </message>
    <message>
        <source>木村 花子</source>
        <translation>Kimura Hanako</translation>
    </message>
    <message>
        <source>林 修</source>
        <translation>Hayashi Osamu</translation>
    </message>
    <message>
        <source>斎藤 陽菜</source>
        <translation>Saito Hina</translation>
    </message>
    <message>
        <source>清水 隆</source>
        <translation>Shimizu Takashi</translation>
    </message>
    <message>
        <source>山口 悠斗</source>
        <translation>Yamaguchi Yuto</translation>
    </message>
    <message>
        <source>森 聡</source>
        <translation>Mori Satoshi</translation>
    </message>
    <message>
        <source>池田 千尋</source>
        <translation>Ikeda Chihiro</translation>
    </message>
    <message>
        <source>橋本 優子</source>
        <translation>Hashimoto Yuko</translation>
    </message>
    <message>
        <source>阿部 剛</source>
        <translation>Abe Tsuyoshi</translation>
    </message>
    <message>
        <source>石川 幸子</source>
        <translation>Ishikawa Sachiko</translation>
    </message>
    <message>
        <source>山崎 康弘</source>
        <translation>Yamazaki Yasuhiro</translation>
    </message>
    <message>
        <source>中島 大樹</source>
        <translation>Nakajima Daiki</translation>
    </message>
    <message>
        <source>前田 沙織</source>
        <translation>Maeda Saori</translation>
    </message>
    <message>
        <source>藤田 翼</source>
        <translation>Fujita Tsubasa</translation>
    </message>
    <message>
        <source>小川 俊介</source>
        <translation>Ogawa Shunsuke</translation>
    </message>
    <message>
        <source>岡田 真由美</source>
        <translation>Okada Mayumi</translation>
    </message>
    <message>
        <source>後藤 健太郎</source>
        <translation>Goto Kentaro</translation>
    </message>
    <message>
        <source>長谷川 麻衣</source>
        <translation>Hasegawa Mai</translation>
    </message>
    <message>
        <source>村上 信也</source>
        <translation>Murakami Shinya</translation>
    </message>
    <message>
        <source>近藤 亜希子</source>
        <translation>Kondo Akiko</translation>
    </message>
    <message>
        <source>石井 貴之</source>
        <translation>Ishii Takayuki</translation>
    </message>
    <message>
        <source>坂本 美穂</source>
        <translation>Sakamoto Miho</translation>
    </message>
    <message>
        <source>遠藤 雄一</source>
        <translation>Endo Yuichi</translation>
    </message>
    <message>
        <source>青木 瞳</source>
        <translation>Aoki Hitomi</translation>
    </message>
    <message>
        <source>藤井 正人</source>
        <translation>Fujii Masato</translation>
    </message>
    <message>
        <source>西村 直美</source>
        <translation>Nishimura Naomi</translation>
    </message>
    <message>
        <source>福田 勇気</source>
        <translation>Fukuda Yuki</translation>
    </message>
    <message>
        <source>太田 奈々</source>
        <translation>Ota Nana</translation>
    </message>
    <message>
        <source>三浦 智也</source>
        <translation>Miura Tomoya</translation>
    </message>
    <message>
        <source>藤原 早苗</source>
        <translation>Fujiwara Sanae</translation>
    </message>
    <message>
        <source>岡本 徹</source>
        <translation>Okamoto Toru</translation>
    </message>
    <message>
        <source>松田 理恵</source>
        <translation>Matsuda Rie</translation>
    </message>
    <message>
        <source>中川 海斗</source>
        <translation>Nakagawa Kaito</translation>
    </message>
    <message>
        <source>中野 葵</source>
        <translation>Nakano Aoi</translation>
    </message>
    <message>
        <source>漫画</source>
        <translation>Manga</translation>
    </message>
    <message>
        <source>科学の本</source>
        <translation>Science</translation>
    </message>
    <message>
        <source>小説</source>
        <translation>Novels</translation>
    </message>
    <message>
        <source>攻略本</source>
        <translation>Game guides</translation>
    </message>
    <message>
        <source>ゲームの本</source>
        <translation>Game books</translation>
    </message>
    <message>
        <source>動物の本</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>参考書</source>
        <translation>Study guides</translation>
    </message>
    <message>
        <source>ヨガの本</source>
        <translation>Yoga</translation>
    </message>
    <message>
        <source>美術の本</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>卓球の本</source>
        <translation>Table tennis</translation>
    </message>
    <message>
        <source>歴史の本</source>
        <translation>History</translation>
    </message>
    <message>
        <source>テニスの本</source>
        <translation>Tennis</translation>
    </message>
    <message>
        <source>料理の本</source>
        <translation>Cookbooks</translation>
    </message>
    <message>
        <source>雑誌</source>
        <translation>Magazines</translation>
    </message>
    <message>
        <source>パソコンの本</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>理科の本</source>
        <translation>School science</translation>
    </message>
    <message>
        <source>漫画３冊、特に人気はない。</source>
        <translation>3 manga. Nothing popular.</translation>
    </message>
    <message>
        <source>漫画３０冊、特に人気はない。</source>
        <translation>30 manga. Nothing popular.</translation>
    </message>
    <message>
        <source>人気漫画全８巻、子どもに人気がある。</source>
        <translation>A popular manga, all 8 volumes. Kids love it.</translation>
    </message>
    <message>
        <source>人気漫画全９８巻、子どもに人気がある。</source>
        <translation>A popular manga, all 98 volumes. Kids love it.</translation>
    </message>
    <message>
        <source>大人気漫画全２７巻、かなりの人気がある。</source>
        <translation>A hit manga, all 27 volumes. Very popular.</translation>
    </message>
    <message>
        <source>百科辞典全１０冊、誰も買わない。</source>
        <translation>An encyclopedia in 10 volumes. Nobody buys these.</translation>
    </message>
    <message>
        <source>人気のない漫画１０冊、買う人はあまりいない。</source>
        <translation>10 unpopular manga. Few people buy them.</translation>
    </message>
    <message>
        <source>人気漫画など１００冊。</source>
        <translation>100 books, mostly popular manga.</translation>
    </message>
    <message>
        <source>ゲーム雑誌１年分、子どもがよく買う。</source>
        <translation>A year of a game magazine. Kids buy it a lot.</translation>
    </message>
    <message>
        <source>ゲーム雑誌３年分、子どもがよく買う。</source>
        <translation>Three years of a game magazine. Kids buy it a lot.</translation>
    </message>
    <message>
        <source>ゲーム雑誌２年分、子どもがよく買う。</source>
        <translation>Two years of a game magazine. Kids buy it a lot.</translation>
    </message>
    <message>
        <source>小説２０冊、ほとんど買う人はいない。</source>
        <translation>20 novels. Hardly anyone buys them.</translation>
    </message>
    <message>
        <source>今は売っていない貴重なコミックス。</source>
        <translation>A rare comic, out of print.</translation>
    </message>
    <message>
        <source>戦前に発売された貴重な本。</source>
        <translation>A rare book published before the war.</translation>
    </message>
    <message>
        <source>アニメ化もした人気漫画１３巻まで。</source>
        <translation>A popular manga with an anime, volumes 1 to 13.</translation>
    </message>
    <message>
        <source>１０年以上昔に発売されて今でも人気がある漫画。</source>
        <translation>A manga from over 10 years ago, still popular.</translation>
    </message>
    <message>
        <source>今ヒットしている漫画７冊。</source>
        <translation>7 volumes of a manga that is a hit right now.</translation>
    </message>
    <message>
        <source>辞典３冊、誰も買わない。</source>
        <translation>3 dictionaries. Nobody buys these.</translation>
    </message>
    <message>
        <source>人気少年雑誌１年分、よく売れる。</source>
        <translation>A year of a popular boys&apos; magazine. Sells well.</translation>
    </message>
    <message>
        <source>小説２冊、一昔に売れていた。</source>
        <translation>2 novels that sold well a while ago.</translation>
    </message>
    <message>
        <source>漫画１冊、汚れているので買う人は少ない。</source>
        <translation>1 manga, dirty, so few people will buy it.</translation>
    </message>
    <message>
        <source>人気雑誌２冊、結構買う人がいる。</source>
        <translation>2 popular magazines. Quite a few people buy them.</translation>
    </message>
    <message>
        <source>１階が火事です</source>
        <translation>Fire on the 1st floor!</translation>
    </message>
    <message>
        <source>２階が火事です</source>
        <translation>Fire on the 2nd floor!</translation>
    </message>
    <message>
        <source>保険に入っていたので５０万円入りました</source>
        <translation>You were insured: 500000 yen paid out.</translation>
    </message>
    <message>
        <source>火事は消えました</source>
        <translation>The fire is out.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを閉じるときにｴﾗｰが発生しました。もう一度実行してください。</source>
        <translation>An error occurred while closing the file. Please try again.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開くときにｴﾗｰが発生しました。もう一度実行してください。</source>
        <translation>An error occurred while opening the file. Please try again.</translation>
    </message>
    <message>
        <source>既存のﾌｧｲﾙを上書きしますか ?</source>
        <translation>Overwrite the existing file?</translation>
    </message>
    <message>
        <source>ゲームをはじめからしまか</source>
        <translation>Start a new game?</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Quit the game?</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>本の売り上げ</source>
        <translation>Book sales</translation>
    </message>
    <message>
        <source>１階の本棚</source>
        <translation>1F shelves</translation>
    </message>
    <message>
        <source>２階の本棚</source>
        <translation>2F shelves</translation>
    </message>
    <message>
        <source>１階の掃除</source>
        <translation>1F cleaning</translation>
    </message>
    <message>
        <source>２階の掃除</source>
        <translation>2F cleaning</translation>
    </message>
    <message>
        <source>１階の部屋の借り賃</source>
        <translation>1F rent</translation>
    </message>
    <message>
        <source>２階の部屋の借り賃</source>
        <translation>2F rent</translation>
    </message>
    <message>
        <source>１階のアルバイト</source>
        <translation>1F part-timer</translation>
    </message>
    <message>
        <source>２階のアルバイト</source>
        <translation>2F part-timer</translation>
    </message>
    <message>
        <source>宣伝費</source>
        <translation>Advertising</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>本棚が多いので本に載りました</source>
        <translation>In the magazine for having lots of shelves</translation>
    </message>
    <message>
        <source>           本棚が多い本屋              ここの本屋はほんの種類がたくさんありすばらしい。                      しかも、定員が親切にしてくれるし、本がいっぱいあるのでみつからなかった本もここに行けばあるかもしれない。ぜひ行った見るといいだろう。</source>
        <translation>A Shop Full of Shelves
This bookshop has a wonderful range of books. The staff are kind, and with so many books you may well find here the one you could not find anywhere else. Do pay it a visit.</translation>
    </message>
    <message>
        <source>店がきれいなので本に載りました</source>
        <translation>In the magazine for a clean shop</translation>
    </message>
    <message>
        <source>        部屋がきれいな本屋        ここで紹介する本屋は部屋がきれいで評判がいい本屋だ。            店に行った人に聞いてみてもきれいでよかったといっている。            ぜひ、ずっときれいにしてもらいたい。</source>
        <translation>A Clean Bookshop
The bookshop we introduce here is well liked for its clean rooms. Everyone we asked who had been there said it was clean and pleasant. We hope it stays that way.</translation>
    </message>
    <message>
        <source>品揃えが豊富なので本に載りました</source>
        <translation>In the magazine for a wide selection</translation>
    </message>
    <message>
        <source>           品揃えのいい店               この本屋は品揃えがよく評判のいい本屋だ。                              昔発売した本から、今人気の本までとにかく品揃えがいい。             行ってみて損はないだろう。</source>
        <translation>A Well-Stocked Shop
This bookshop is known for its fine selection, from old titles to today&apos;s best sellers. It is well worth a visit.</translation>
    </message>
    <message>
        <source>来客が１０００人超えたので本に載りました</source>
        <translation>In the magazine for passing 1000 visitors</translation>
    </message>
    <message>
        <source>             来客が多い店               なんと、来客人数が１０００人も来たというこの店。                          一度行ってみたがとってもすてきな店であった 。駅から近いのも人気のひけつだとおもう。                   しかも、定員が親切にしてくれる。</source>
        <translation>A Shop with Many Visitors
No fewer than 1000 people have visited this shop. We went once and found it a lovely place. Being close to the station must be part of its secret. The staff are kind, too.</translation>
    </message>
    <message>
        <source>汚い店の代表として本に載りました</source>
        <translation>In the magazine as the dirtiest shop</translation>
    </message>
    <message>
        <source>                 汚い店                    この店は、すみずみまで汚れていて、しかも、掃除の人まで嫌がっている。その上本棚が汚いため本もきたなくなっている、これはこまるのでで早くきれいにしてもらいたいものだ。早く掃除しないと信用がなくなりますよ。</source>
        <translation>A Dirty Shop
This shop is dirty in every corner; even the cleaners don&apos;t want to go in. The shelves are so dirty that the books are getting dirty too. Please clean it soon, or you will lose your customers&apos; trust.</translation>
    </message>
    <message>
        <source>燃えてる店として、ほんに載りました</source>
        <translation>In the magazine as a shop on fire</translation>
    </message>
    <message>
        <source>              燃えてる店                   この店は、燃えています。           本棚が燃えて一人が病院にはこばれました。                               今現在も、燃えているので消してもらいたいものです。                    早く消さないと、もっと被害が、大きくなります。</source>
        <translation>A Shop on Fire
This shop is on fire. The shelves are burning and one person was taken to hospital. It is still burning as we write: please put it out. The longer it burns, the worse the damage will be.</translation>
    </message>
    <message>
        <source>新しい店として本に載りました</source>
        <translation>In the magazine as a new shop</translation>
    </message>
    <message>
        <source>                オープン                    ４月１日ついにヒバリ堂がオープンした。みんなたのしみにしているのでぜひ本をいっぱい置いてもらいたい。この付近にはほかに本屋がないのでこんごがたのしみである。なお本誌では今後もこの本屋を紹介する。</source>
        <translation>Now Open
On April 1st the Hibaridou finally opened. Everyone is looking forward to it, so we hope it will fill its shelves with books. There is no other bookshop nearby, so we expect great things. This magazine will keep reporting on this shop.</translation>
    </message>
    <message>
        <source>本にのりました</source>
        <translation>In the magazine</translation>
    </message>
    <message>
        <source>ポスターを貼りました</source>
        <translation>The posters are up.</translation>
    </message>
    <message>
        <source>雑誌に載せました</source>
        <translation>Your ad is in the magazine.</translation>
    </message>
    <message>
        <source>広告に載せました</source>
        <translation>Your ad is in the newspaper.</translation>
    </message>
    <message>
        <source>ＣＭを作りました</source>
        <translation>Your commercial is made.</translation>
    </message>
    <message>
        <source>５００枚作ります。１０００００円です</source>
        <translation>Make 500 posters? They cost 100000 yen.</translation>
    </message>
    <message>
        <source>１０００枚作ります。２０００００円です</source>
        <translation>Make 1000 posters? They cost 200000 yen.</translation>
    </message>
    <message>
        <source>５０００枚作ります。１００００００円です</source>
        <translation>Make 5000 posters? They cost 1000000 yen.</translation>
    </message>
    <message>
        <source>１００００枚作ります。２００００００円です</source>
        <translation>Make 10000 posters? They cost 2000000 yen.</translation>
    </message>
    <message>
        <source>５００００枚作ります。１０００００００円です</source>
        <translation>Make 50000 posters? They cost 10000000 yen.</translation>
    </message>
    <message>
        <source>裁判官</source>
        <translation>Judge</translation>
    </message>
    <message>
        <source>判決をいいわたします</source>
        <translation>The court will now give its verdict.</translation>
    </message>
    <message>
        <source>無罪</source>
        <translation>Not guilty</translation>
    </message>
    <message>
        <source>判決</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>有罪</source>
        <translation>Guilty</translation>
    </message>
    <message>
        <source>火事はおこっていません</source>
        <translation>There is no fire.</translation>
    </message>
    <message>
        <source>消防車を呼びます、５００万円です</source>
        <translation>Call the fire brigade? It costs 5000000 yen.</translation>
    </message>
    <message>
        <source>消防車を呼びます、５００万円ですです</source>
        <translation>Call the fire brigade? It costs 5000000 yen.</translation>
    </message>
    <message>
        <source>消防車</source>
        <translation>Fire Brigade</translation>
    </message>
    <message>
        <source>保険に入っていたので４５０万円入りました</source>
        <translation>You were insured: 4500000 yen paid out.</translation>
    </message>
    <message>
        <source>今火事がおこっています</source>
        <translation>There is a fire right now.</translation>
    </message>
    <message>
        <source>本棚がありません</source>
        <translation>You have no shelves.</translation>
    </message>
    <message>
        <source>自分の店を放火します。５０００円です。</source>
        <translation>Set fire to your own shop? It costs 5000 yen.</translation>
    </message>
    <message>
        <source>放火</source>
        <translation>Arson</translation>
    </message>
    <message>
        <source>放火がばれてしまいました</source>
        <translation>Your arson was found out.</translation>
    </message>
    <message>
        <source>これから裁判を始めます</source>
        <translation>The trial will now begin.</translation>
    </message>
    <message>
        <source>あなたは自分の店を放火したことを見とめますか</source>
        <translation>Do you admit that you set fire to your own shop?</translation>
    </message>
    <message>
        <source>２階は借りていません</source>
        <translation>You are not renting the 2nd floor.</translation>
    </message>
    <message>
        <source>本棚がない、本棚をふやしてほしい。</source>
        <translation>No shelves! Please add some shelves.</translation>
    </message>
    <message>
        <source>本棚が少ない、もっと本棚をふやしてほしい。</source>
        <translation>Too few shelves. Please add more.</translation>
    </message>
    <message>
        <source>もうちょっと本棚をふやしてほしい。</source>
        <translation>A few more shelves would be nice.</translation>
    </message>
    <message>
        <source>けっこう本棚があっていい。</source>
        <translation>A good number of shelves. Nice.</translation>
    </message>
    <message>
        <source>かなり本棚があってうれしい。</source>
        <translation>Lots of shelves. I&apos;m happy.</translation>
    </message>
    <message>
        <source>本棚とてもたくさんあってすばらしい。</source>
        <translation>So many shelves. Wonderful!</translation>
    </message>
    <message>
        <source>本を安い値段でしか買い取ってくれないからやだ。</source>
        <translation>They only pay a low price for books. No way.</translation>
    </message>
    <message>
        <source>部屋がけっこう汚れているのできれいにしてほしい。</source>
        <translation>The shop is rather dirty. Please clean it.</translation>
    </message>
    <message>
        <source>部屋が汚れているから行きたくない。</source>
        <translation>The shop is dirty. I don&apos;t want to go.</translation>
    </message>
    <message>
        <source>部屋が燃えてる。</source>
        <translation>The shop is on fire!</translation>
    </message>
    <message>
        <source>計算がはやくてよく働く人、月１５万円で雇ってくれと言っている。</source>
        <translation>Quick with figures and a hard worker. Asks for 150000 yen a month.</translation>
    </message>
    <message>
        <source>月１５万円で雇います。</source>
        <translation>Hire for 150000 yen a month?</translation>
    </message>
    <message>
        <source>本が好きなので雇ってほしい、月１２万円でいいと言っている。</source>
        <translation>Loves books and wants the job. Says 120000 yen a month is fine.</translation>
    </message>
    <message>
        <source>月１２万円で雇います。</source>
        <translation>Hire for 120000 yen a month?</translation>
    </message>
    <message>
        <source>あまり働きそうにない人、月８万円くれと言っている。</source>
        <translation>Doesn&apos;t look like much of a worker. Wants 80000 yen a month.</translation>
    </message>
    <message>
        <source>月８万円で雇います。</source>
        <translation>Hire for 80000 yen a month?</translation>
    </message>
    <message>
        <source>金がほしいから月１０万円で雇ってくれといっている、あまり働かなそう</source>
        <translation>Needs the money and asks for 100000 yen a month. Doesn&apos;t look like a hard worker.</translation>
    </message>
    <message>
        <source>月１０万円で雇います。</source>
        <translation>Hire for 100000 yen a month?</translation>
    </message>
    <message>
        <source>まじめそうな人、月１６万円で雇ってほしいと言っている。</source>
        <translation>Seems serious. Asks for 160000 yen a month.</translation>
    </message>
    <message>
        <source>月１６万円で雇います。</source>
        <translation>Hire for 160000 yen a month?</translation>
    </message>
    <message>
        <source>よく働きそうな人だが、計算間違えをする、９万円で雇って欲しいと言っている。</source>
        <translation>Looks like a hard worker, but makes mistakes with figures. Asks for 90000 yen a month.</translation>
    </message>
    <message>
        <source>月９万円で雇います。</source>
        <translation>Hire for 90000 yen a month?</translation>
    </message>
    <message>
        <source>絶対計算間違えをしなくて、とてもよく働く人、月２０万円欲しいと言ってる。</source>
        <translation>Never gets a sum wrong and works very hard. Wants 200000 yen a month.</translation>
    </message>
    <message>
        <source>月２０万円で雇います。</source>
        <translation>Hire for 200000 yen a month?</translation>
    </message>
    <message>
        <source>月６万円で雇って欲しいと言っているが仕事の途中で漫画を読んだりする。</source>
        <translation>Asks for 60000 yen a month, but reads manga on the job.</translation>
    </message>
    <message>
        <source>月６万円で雇います。</source>
        <translation>Hire for 60000 yen a month?</translation>
    </message>
    <message>
        <source>恐い顔をしているがよく働く人、月１０万円欲しいと言っている。</source>
        <translation>Scary face, but works hard. Wants 100000 yen a month.</translation>
    </message>
    <message>
        <source>アルバイトは雇っています。</source>
        <translation>You already have a part-timer.</translation>
    </message>
    <message>
        <source>アルバイトを募集します。</source>
        <translation>Advertise for a part-timer?</translation>
    </message>
    <message>
        <source>アルバイト募集</source>
        <translation>Hiring</translation>
    </message>
    <message>
        <source>３人来ました。</source>
        <translation>Three people applied.</translation>
    </message>
    <message>
        <source>アルバイトを雇っていません。</source>
        <translation>You have no part-timer.</translation>
    </message>
    <message>
        <source>アルバイトを辞めさせます。</source>
        <translation>Dismiss the part-timer?</translation>
    </message>
    <message>
        <source>掃除</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>２階は買い取っています</source>
        <translation>You have bought the 2nd floor.</translation>
    </message>
    <message>
        <source>もう２階は借りています</source>
        <translation>You are already renting the 2nd floor.</translation>
    </message>
    <message>
        <source>２階も借ります、月１５万円です</source>
        <translation>Rent the 2nd floor too? It costs 150000 yen a month.</translation>
    </message>
    <message>
        <source>借りる</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>もう買い取っています</source>
        <translation>You already own it.</translation>
    </message>
    <message>
        <source>１階を買い取ります、４０００万円です</source>
        <translation>Buy the 1st floor? It costs 40000000 yen.</translation>
    </message>
    <message>
        <source>２階を買い取ります、４０００万円です</source>
        <translation>Buy the 2nd floor? It costs 40000000 yen.</translation>
    </message>
    <message>
        <source>部屋買い取り</source>
        <translation>Buy a Floor</translation>
    </message>
    <message>
        <source>もう保健に入っています</source>
        <translation>You are already insured.</translation>
    </message>
    <message>
        <source>保健に入ります、月１万円ですです。</source>
        <translation>Take out insurance? It costs 10000 yen a month.</translation>
    </message>
    <message>
        <source>保険</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>保険に入りました</source>
        <translation>You are now insured.</translation>
    </message>
    <message>
        <source>これ以上本棚を追加できません</source>
        <translation>No more shelves can be added.</translation>
    </message>
    <message>
        <source>本棚を追加します。１棚１０万円です。</source>
        <translation>Add a shelf? Each shelf costs 100000 yen.</translation>
    </message>
    <message>
        <source>本棚追加</source>
        <translation>Add a Shelf</translation>
    </message>
    <message>
        <source>掃除しています</source>
        <translation>Cleaning is under way.</translation>
    </message>
    <message>
        <source>掃除させます、５万円かかります。</source>
        <translation>Have the shop cleaned? It costs 50000 yen.</translation>
    </message>
    <message>
        <source>ヒバリ堂弐  %1年 %2月 第 %3週 資金 %4円</source>
        <translation>Hibaridou 2  Year %1  Month %2  Week %3  Funds %4 yen</translation>
    </message>
</context>
</TS>
