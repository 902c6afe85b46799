local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct02.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('雨は、まだ静かに降り続いていた。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんの胸に頬を預けると、濡れ\nたシャツ越しに鼓動が伝わってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あったかい……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきまであんなに怖かったのに、今は少\nしも怖くない)');","KWA();","NAM('$OWNER');","NAR('遠ざかっていくサイレンの音を聞きながら、\n私は目を閉じた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人の腕の中は、どうしてこんなに安心\nできるんだろう)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100030023()
	setupResource(a)
	startScript(b)
end
story_1100030023()
