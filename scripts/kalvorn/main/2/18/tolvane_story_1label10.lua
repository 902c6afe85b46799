local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……外の人、まだいるんでしょうか。');","KWA();","NAM('カルヴォルン');","MES('いる。扉の向こうで、こちらの出方を窺って\nいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(窺ってるって……そんなの、ますます怖い\nんですけど)');","KWA();","EEN('label11');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
