local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('戦も同じです。一度退いたからといって、負\nけが決まるわけではない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('退いても、負けじゃない……。');","KWA();","NAM('タムリゼル');","MES('退く時を知る者こそ、次に勝つのです。私は\nそう教わりました。');","KWA();","NAM('$OWNER');","NAR('穏やかな声が、夜の庭に静かに溶けていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……本当に、そう思いますか？');","KWA();","EEN('label6');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
