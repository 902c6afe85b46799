local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん。どうぞ。');","KWA();","NAM('$OWNER');","NAR('戸を開けると、どこか思いつめたような顔が\nそこにあった。');","KWA();","NAM('オルラヴィン');","MES('ごめんね、遅くに。');","KWA();","EEN('label10');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
