local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの……刀を、しまってもらえませんか。');","KWA();","NAM('？？？');","MES('……ふん。丸腰の女相手に、いつまでも刃を\n向けてはおれんか。');","KWA();","NAM('$OWNER');","NAR('刀が鞘に収まる音がして、私はようやく息を\n吐いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(助かった……のかな)');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
