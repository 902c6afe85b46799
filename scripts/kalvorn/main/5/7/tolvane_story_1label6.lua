local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('背中越しの声が、いつもよりわずかに細く聞\nこえた。');","KWA();","NAM('カルヴォルン');","MES('……殿のことを問われた時、俺は何も言えな\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('無理に、話さなくていいんです。');","KWA();","EEN('label7');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
