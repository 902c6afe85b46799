local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('雨上がりの山あいに、濡れた草の匂いが立ち\n込めていた。');","KWA();","NAM('$OWNER');","NAR('馬の手綱を引くオルラヴィンさんと並んで、\n私は見知らぬ野の道を歩いていた。');","KWA();","EEN('label2');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
