local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f10_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('少しじゃないよ。半分は炭だった。');","KWA();","NAM('セスマイア');","MES('うるせえ。焦げてるほうが香ばしいんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、いただきます。');","KWA();","NAM('セスマイア');","MES('どうだ、うまいだろ。');","KWA();","NAM('オルラヴィン');","MES('無理して食べなくていいからね。');","KWA();","EEN('label9');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
