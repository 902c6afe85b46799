local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('座れ、セスマイア。四百年も昔の城へ、どう\n駆けつけるつもりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだよね……走ってどうにかなる話じゃ\nないんだ)');","KWA();","EEN('label5');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
