local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04bc_lg_m.png","chara/qk_04_f6c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('肩が濡れてはおりませんか、$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。タムリゼルさんこそ、半分はみ\n出してませんか？');","KWA();","EEN('label9');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
