local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたの顔を見ていれば、わかります。');","KWA();","NAM('タムリゼル');","MES('毎日、この家でいちばんそばにいるのは、私\nですから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いちばん、そばに……。');","KWA();","EEN('label2');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
