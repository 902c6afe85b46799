local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どれどれ。うん、悪くないね。タムリゼルは\n細身だから、そういう形が映えるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんも、そう思いますか？');","KWA();","EEN('label8');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
