local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('タムリゼル、そんなところで何をしているん\nだい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('寒いのに、ずっと外にいたんですか？');","KWA();","NAM('オルラヴィン');","MES('どうやら、僕たちを家に入れたくないみたい\nだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何か、隠してる……？)');","KWA();","EEN('label10');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
