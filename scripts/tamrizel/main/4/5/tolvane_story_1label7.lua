local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f9c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('内緒にしてるわけじゃないよ。驚かせたいだ\nけさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('驚かせたい、って……私をですか？');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは答える代わりに、にっこ\nりと笑ってお茶をすすった。');","KWA();","EEN('label8');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
