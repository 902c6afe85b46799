local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二月十四日、バレンタインデー。');","KWA();","NAM('$OWNER');","NAR('朝餉の支度を終えて、僕は二階へ上がる。\n$FIRSTNAMEは、もう起きているだろうか。');","KWA();","EEN('label2');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
