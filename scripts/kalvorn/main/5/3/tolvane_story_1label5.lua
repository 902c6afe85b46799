local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん……)');","KWA();","NAM('カルヴォルン');","MES('今は、言えぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言えない……？\u3000いったい、何を隠してる\nの……？)');","KWA();","EEN('label6');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
