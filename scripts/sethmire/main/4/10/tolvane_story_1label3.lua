local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s004_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出された書類に名前を書きながら、胸の\n奥がちくりと痛んだ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
