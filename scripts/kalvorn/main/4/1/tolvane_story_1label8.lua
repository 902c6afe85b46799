local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は椅子からそっと立ち上がると、布団の上\nの毛布を手に取った。');","KWA();","NAM('$OWNER');","NAR('起こさないように息を殺して、その広い肩に\nかけようとした時――');","KWA();","EEN('label9');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
