local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkava3003_e1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('');","KWA();","NAM('$OWNER');","NAR('『あけましておめでとう』');","KWA();","NAM('$OWNER');","NAR('『君と迎える、初めての新年』');","KWA();","NAM('$OWNER');","NAR('『今年も、君の隣で季節を見たい』');","KWA();","NAM('$OWNER');","NAR('『どうか、ずっと笑顔で』');","KWA();","NAM('$OWNER');","NAR('『楠より』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(丁寧な字……一文字ずつ、ゆっくり書いて\nくれたんだ)');","KWA();","NAM('$OWNER');","NAR('最後に添えられた名前は、オルラヴィンさん\nがこの時代で名乗っている苗字だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この年賀状、一生の宝物にしよう)');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
