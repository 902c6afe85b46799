local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも、諦めたりしないよ。君の気が変わるま\nで、いつまでも待っているからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、待たなくていいです……。');","KWA();","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
