local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01a_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、台所へはセスマイアと行け。');","KWA();","NAM('カルヴォルン');","MES('俺は外を見回ってくる。残る二人が近くにい\nるやもしれん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……私が行くんですか？');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
