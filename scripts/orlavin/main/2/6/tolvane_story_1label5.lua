local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……本当は私、こういう雑誌を作る仕事がし\nたかったんです。');","KWA();","NAM('オルラヴィン');","MES('そうだったんだね。だから、大切にしまって\nあったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今は歴史雑誌の担当なので、夢のまた夢です\nけど。');","KWA();","EEN('label6');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
