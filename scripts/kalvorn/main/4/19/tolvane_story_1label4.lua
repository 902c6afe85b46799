local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct46.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私はもう一度だけ、教科書の小さな囲みに目\nを落とした。');","KWA();","NAM('$OWNER');","NAR('柊。その一文字だけが、細かな活字の中で、\nやけに大きく見える。');","KWA();","NAM('$OWNER');","NAR('四百年前の人の名前が、今になって、歴史の\n中に書き足されていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんは、この国で名を上げる\nと言った)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その望みが叶い始めているの？\u3000こんな形\nで……)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
