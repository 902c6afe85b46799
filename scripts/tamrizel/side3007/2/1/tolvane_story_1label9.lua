local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('離れるなと申しました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい。人に押されて、つい……。');","KWA();","NAM('タムリゼル');","MES('……怪我はありませんか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。水筒も、無事です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんこそ、重箱は無事ですか？');","KWA();","NAM('タムリゼル');","MES('重箱より、あなたのほうが大事です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今、さらっとすごいことを言われた気がす\nる)');","KWA();","NAM('$OWNER');","NAR('手首をつかむ手は、なかなか離れなかった。');","KWA();","EEN('label10');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
