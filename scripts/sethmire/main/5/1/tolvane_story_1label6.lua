local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('うるせえ。今度は、夕日のせいだ。');","KWA();","NAM('セスマイア');","MES('……逃げねえんだな。本気にしていいのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本気です。');","KWA();","EEN('label7');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
