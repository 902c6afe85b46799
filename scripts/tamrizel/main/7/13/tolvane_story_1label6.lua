local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct02.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('嵐が去った朝、家の中には、もう誰一人いな\nかった。');","KWA();","NAM('$OWNER');","NAR('炊飯器は空のまま、縁側の軒下にも、馬の姿\nはない。');","KWA();","NAM('$OWNER');","NAR('私は、また一人で暮らし始めた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
