local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('承知しております。ですが、もう満ち足りた\n気がするのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('満ち足りた、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって、私と一緒だったから……？)');","KWA();","EEN('label10');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
