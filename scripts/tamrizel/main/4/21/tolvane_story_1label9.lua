local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('話は終わりよ。今日はもう帰りなさい。ここ\nに、あなたの仕事はないわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……失礼、します。');","KWA();","NAM('$OWNER');","NAR('荷物を詰める手の震えが、止まらない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(悔しい。悔しくて、涙も出ない)');","KWA();","EEN('NULL');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
