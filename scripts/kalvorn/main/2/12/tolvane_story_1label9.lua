local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そういうことを聞いてるんじゃなくて……！');","KWA();","NAM('カルヴォルン');","MES('俺を縁者と偽るなら、せめて胸を張れ。');","KWA();","NAM('カルヴォルン');","MES('そうおどおどしていては、すぐに見破られる\nぞ。');","KWA();","EEN('label10');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
