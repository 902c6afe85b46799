local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの日から、ずっと、この人が好きだった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行かないでって、言ったのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……この紙、手紙……？');","KWA();","NAM('$OWNER');","NAR('折りたたまれた紙を開くと、墨で書かれた力\n強い文字が並んでいた。');","KWA();","NAM('$OWNER');","NAR('ところどころ、墨がかすかににじんでいる。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
