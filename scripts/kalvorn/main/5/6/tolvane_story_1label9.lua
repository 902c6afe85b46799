local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_lg_m.png","chara/qk_01_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('カルヴォルン');","MES('$FIRSTNAME！');","KWA();","NAM('$OWNER');","NAR('浴室の扉が、勢いよく開け放たれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カ、カルヴォルンさん！？');","KWA();","EEN('label10');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
