local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s084_t1.jpg","chara/qk_d_woman2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","FIN('0','0','0');","NAM('女性社員');","MES('$LASTNAMEさん、ここにいたんだ。探しちゃっ\nた。');","KWA();","NAM('女性社員');","MES('わあ、そのお弁当、すごくおいしそう。手作\nりなの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、えっと……作ってもらったんです。');","KWA();","EEN('label4');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
