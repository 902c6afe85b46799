local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('$OWNER');","NAR('通りの向こうの人混みに、見覚えのある姿が\n見えたのは、その時だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……編集長？\u3000どうして、こんなとこ\nろにいるんだろう)');","KWA();","EEN('NULL');"] ]]
function story_1100020023()
	setupResource(a)
	startScript(b)
end
story_1100020023()
