local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君が蓮司と知り合いだったなんて。不思議な\n縁もあるものだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('不思議すぎて、頭が追いつきません……。');","KWA();","EEN('label10');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
