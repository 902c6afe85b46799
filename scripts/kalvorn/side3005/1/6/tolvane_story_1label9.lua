local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('その隙に、長い指がお皿の上のチョコをひと\nつ、つまみ上げていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……！');","KWA();","NAM('$OWNER');","NAR('止める間もなく、カルヴォルンさんはそれを\n口に放り込む。');","KWA();","EEN('label10');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
