local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('一家って……嫁でももらうのかよ？');","KWA();","NAM('オルラヴィン');","MES('セスマイア、たぶんそういう意味じゃないと\n思うよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一家を興す……タムリゼルさんが見せてく\nれた、教科書の一文と同じだ)');","KWA();","EEN('label3');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
