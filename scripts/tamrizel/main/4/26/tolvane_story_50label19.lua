local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('笑ってごまかそうとしたのに、唇が震えて、\nうまく声にならない。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんも、私を見下ろしたまま動け\nずにいる。');","KWA();","EEN('label20');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
