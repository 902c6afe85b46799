local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('食卓を囲んでいるうちに、オルラヴィンさん\nが興味深そうに身を乗り出した。');","KWA();","NAM('オルラヴィン');","MES('ところで$FIRSTNAME。今日も、あの「会社」と\nいう所へ行くのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。昨日は午後だけだったので、今日は一\n日仕事です。');","KWA();","EEN('label2');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
