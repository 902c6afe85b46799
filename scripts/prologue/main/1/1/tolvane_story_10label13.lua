local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_02a_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME‥‥か。いい名前だな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(急に名前で呼ばれると、なんだか照れくさ\nい)');","KWA();","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
