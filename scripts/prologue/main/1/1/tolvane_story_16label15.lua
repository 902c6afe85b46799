local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s057_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('最後に残ったのは、もう一人の従兄が昔使っ\nていた部屋だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんは、このお部屋でいいです\nか？');","KWA();","EEN('label16');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
