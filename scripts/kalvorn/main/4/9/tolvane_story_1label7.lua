local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct42.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('まだ眠い朝には、「主より遅く起きる側仕え\nがおるか」と叩き起こされる。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
