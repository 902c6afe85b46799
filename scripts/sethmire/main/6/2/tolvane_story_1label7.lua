local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('今、こいつに何をした。');","KWA();","NAM('セスマイア');","MES('俺の目の前で、突き飛ばしやがったな。');","KWA();","NAM('セスマイア');","MES('手が滑った、だと？');","KWA();","NAM('セスマイア');","MES('なら、この腕は要らねえよな。');","KWA();","EEN('label8');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
