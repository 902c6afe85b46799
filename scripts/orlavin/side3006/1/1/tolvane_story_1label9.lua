local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕は、僕なりのお返しを考えているよ。');","KWA();","NAM('オルラヴィン');","MES('みんなには内緒だけどね。特に、セスマイア\nにはね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、そう言っていたずらっ\nぽく片目をつぶった。');","KWA();","EEN('label10');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
