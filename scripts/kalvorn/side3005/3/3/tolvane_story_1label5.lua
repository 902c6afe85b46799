local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('意地悪く笑うその顔から、私は慌てて目をそ\nらした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、絶対わかってて言ってる)');","KWA();","NAM('カルヴォルン');","MES('腕を上げたな。よう励んだ。');","KWA();","EEN('label6');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
