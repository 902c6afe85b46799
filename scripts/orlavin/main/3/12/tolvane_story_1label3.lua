local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……どうかな。うまく巻けたつもりだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いただきます。……あ、おいしい！');","KWA();","NAM('オルラヴィン');","MES('よかった。君のその顔が見たくて、早起きし\nたんだ。');","KWA();","EEN('label4');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
