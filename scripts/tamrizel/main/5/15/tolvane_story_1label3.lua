local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04bc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたは、もう大丈夫ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","EEN('label4');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
