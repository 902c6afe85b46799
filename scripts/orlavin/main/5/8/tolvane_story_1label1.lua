local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、すみません。');","KWA();","NAM('男性社員');","MES('Yes?');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('日本語、わかりますか。');","KWA();","NAM('男性社員');","MES('Sorry, I don\\'t get it.');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ですよね。');","KWA();","EEN('label2');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
