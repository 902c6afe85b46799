local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……宴の邪魔をしました。皆は、ゆっくりな\nさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","NAM('$OWNER');","NAR('一度だけ振り返ったその顔は、どこか所在な\nげに見えた。');","KWA();","EEN('NULL');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
