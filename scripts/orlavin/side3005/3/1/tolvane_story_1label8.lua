local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('少し早いけど、迎えに来たんだよ。今日は大\n事な日だからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大事な日……あっ、バレンタイン！');","KWA();","NAM('$OWNER');","NAR('一気に目が覚めて、私は布団をはねのけた。');","KWA();","EEN('label9');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
