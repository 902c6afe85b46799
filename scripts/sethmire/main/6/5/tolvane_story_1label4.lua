local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべの、セスマイアさんの顔……)');","KWA();","NAM('$OWNER');","NAR('「怖い」と言ったとたんに引っ込められた、\nあの手。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私を守ってくれたのに。私、ひどいことを\n言った)');","KWA();","NAM('$OWNER');","NAR('笑っているのに、泣き出しそうだった顔が、\n何度も浮かんでは消えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰ったら、謝らなきゃ)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
