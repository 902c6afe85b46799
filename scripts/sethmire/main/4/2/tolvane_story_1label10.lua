local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('$FIRSTNAME、おかえり。よかった、君の顔を見\nてから出たかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、これからお出かけなんで\nすか？');","KWA();","EEN('label11');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
