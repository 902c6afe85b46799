local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('$FIRSTNAMEちゃんは寝返りを打って、布団を頭\nまでかぶっちまった。');","KWA();","NAM('$OWNER');","NAR('時計の針は、もう七時半に近い。');","KWA();","EEN('label7');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
