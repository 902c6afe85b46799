local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('迎えが来たようだな。');","KWA();","NAM('カルヴォルン');","MES('今宵、とある屋敷で宴を開く。この世で名の\nある者どもを、大勢招いてある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('宴って……今夜なんですか！？');","KWA();","EEN('label4');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
