local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s084_t1.jpg","chara/qk_d_woman2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('女性社員');","MES('もしかして、彼氏に作ってもらったとか？');","KWA();","NAM('女性社員');","MES('……って、それどころじゃないの。$LASTNAME\nさん、編集長のこと聞いたよ。');","KWA();","NAM('女性社員');","MES('担当を全部外されたんでしょう。みんな、ひ\nどいって言ってる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……心配かけて、すみません。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
