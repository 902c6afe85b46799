local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('長い沈黙のあと、カルヴォルンさんは深いた\nめ息をついた。');","KWA();","NAM('カルヴォルン');","MES('……一日だけだ。それ以上は許さん。');","KWA();","NAM('カルヴォルン');","MES('寝ると申した言葉、違えるでないぞ。');","KWA();","EEN('label6');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
