local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも、君の暮らしを奪う勇気が、僕にはない\nんだ。');","KWA();","NAM('$OWNER');","NAR('小さく笑う気配がした。');","KWA();","NAM('オルラヴィン');","MES('最後まで、臆病な男でごめんね。');","KWA();","EEN('label20');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
