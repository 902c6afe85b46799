local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('振りほどこうとした拍子に突き飛ばされて、\n私は冷たい地面に倒れ込んだ。');","KWA();","EEN('label3');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
