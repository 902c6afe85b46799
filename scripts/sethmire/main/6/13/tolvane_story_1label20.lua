local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('戻って、止める。それが、俺たちの決めたこ\nとだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。今夜、ですか？');","KWA();","NAM('セスマイア');","MES('ああ。夜明けまでに、ここを出る。');","KWA();","EEN('label21');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
