local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は答える代わりに大きく息を吐いて、路地\nの先の大通りへ目をやった。');","KWA();","EEN('label5');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
