local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_03ac_lg_m.png","chara/qk_03_f1a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おーい！');","KWA();","NAM('$OWNER');","NAR('泥をはね上げて、もう一騎が並んできた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん！');","KWA();","NAM('オルラヴィン');","MES('本当に、来ちゃったんだね。');","KWA();","EEN('label9');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
