local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('腕がほどかれ、あの人は一歩、後ろへ下がっ\nた。');","KWA();","NAM('$OWNER');","NAR('嵐の中で、タムリゼルさんは空を仰ぎ、静か\nに口を開いた。');","KWA();","EEN('label18');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
