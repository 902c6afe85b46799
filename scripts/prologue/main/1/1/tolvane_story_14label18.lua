local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03a_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ありがとう。今夜から君と同じ屋根の下で眠\nれるなんて、光栄だな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういう言い方、やめてもらえますか……。');","KWA();","EEN('label19');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
