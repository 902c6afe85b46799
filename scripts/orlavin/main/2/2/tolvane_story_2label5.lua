local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒がしいぞ。朝餉の支度もできんのか、この\n家は。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは腕を組み、どっかりと食\n卓の前に陣取っていた。');","KWA();","NAM('カルヴォルン');","MES('……いや、ゆうべ食い尽くしたのは我らだっ\nたな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……冷蔵庫もお米も、もう何も残ってい\nないんです。');","KWA();","EEN('label6');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
