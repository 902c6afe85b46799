local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間に入ると、テレビの前にタムリゼルさん\nとカルヴォルンさんが並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。お二人とも、どうした\nんですか？');","KWA();","NAM('$OWNER');","NAR('画面には、大きな渦を巻く雲が映っていた。');","KWA();","EEN('label3');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
