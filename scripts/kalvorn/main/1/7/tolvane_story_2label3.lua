local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('廊下の隅でスマホを取り出し、職場の番号を\n呼び出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もしもし、おはようございます。編集長、実\nは今朝ちょっと事情がありまして……。');","KWA();","NAM('$OWNER');","NAR('家に見知らぬ男の人が四人います、とはさす\nがに言えない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('体調というか、家のことで……。午前中だけ\nお休みをいただけないでしょうか。');","KWA();","EEN('label4');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
