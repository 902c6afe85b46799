local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_02ba_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ええっ……ますます気になる)');","KWA();","NAM('カルヴォルン');","MES('案ずるな。悪事で得た銭ではない。');","KWA();","NAM('セスマイア');","MES('悪事じゃねえけど、まともでもねえよな。');","KWA();","NAM('カルヴォルン');","MES('オルラヴィン。貴様も、たまには俺の仕事を\n手伝え。');","KWA();","EEN('label12');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
