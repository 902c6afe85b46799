local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今日は早く出る日だと、ゆうべ言っておった\nであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……言いました……言いましたけど……。');","KWA();","NAM('カルヴォルン');","MES('けど、何だ。');","KWA();","EEN('label14');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
