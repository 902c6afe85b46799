local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_04da_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……見ましたね。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの手には、濡れた布と、鈍く\n光る刀が握られていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、それ……本物の刀、ですか……？');","KWA();","EEN('NULL');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
