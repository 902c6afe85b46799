local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('面倒なことになる前に、ここを離れよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、私、足が……。');","KWA();","EEN('label6');"] ]]
function story_1100030023()
	setupResource(a)
	startScript(b)
end
story_1100030023()
