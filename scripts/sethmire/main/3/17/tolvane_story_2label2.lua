local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('どうしてって……。うーん、どうしてだろう\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('自分でも、わからないんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、セスマイアさんらしいですね。');","KWA();","EEN('label3');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
