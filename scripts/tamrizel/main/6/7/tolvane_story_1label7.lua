local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('先輩社員');","MES('$LASTNAMEさん、おはよう。今日は早いのね。');","KWA();","NAM('先輩社員');","MES('あら、$LASTNAMEさん、目が真っ赤じゃない。\nゆうべ、ちゃんと寝たの？');","KWA();","EEN('NULL');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
