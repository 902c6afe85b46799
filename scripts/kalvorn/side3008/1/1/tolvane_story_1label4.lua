local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('正月とは、年の初めに物事を始める日であろ\nう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ええ、そうですね。初詣も、もう済ませまし\nたし。');","KWA();","NAM('カルヴォルン');","MES('だが、まだひとつ、済ませておらぬことがあ\nる。');","KWA();","EEN('label5');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
