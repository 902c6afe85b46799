local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……その前に、ひとつ大事なことを言い忘れ\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('‥‥。');","KWA();","NAM('オルラヴィン');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何ですか？\u3000そんなに黙られると怖いん\nですけど……。');","KWA();","EEN('label8');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
