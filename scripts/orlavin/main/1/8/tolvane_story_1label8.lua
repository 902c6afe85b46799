local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(このままじゃ、身がもたない……！)');","KWA();","NAM('$OWNER');","NAR('私は慌てて身をよじり、オルラヴィンさんの\n腕の中から抜け出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('も、もう大丈夫ですから！');","KWA();","NAM('オルラヴィン');","MES('つれないなあ。もう少し、ああしていたかっ\nたのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('朝から何を言ってるんですか……。');","KWA();","EEN('label9');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
