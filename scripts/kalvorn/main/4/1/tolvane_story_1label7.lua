local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f10_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('振り返ると、カルヴォルンさんは腕を組んだ\nまま、目を閉じていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……寝てる？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(眠ってるみたいなのに、背筋だけはまっす\nぐ伸びてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お城にいた頃も、こうして夜通し見張りを\nしていたのかな)');","KWA();","EEN('label8');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
