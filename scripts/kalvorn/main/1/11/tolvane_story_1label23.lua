local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('唇が離れた瞬間、私はその顔をまっすぐに睨\nみつけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……こんなことで、黙らせられると思わない\nでください。');","KWA();","EEN('label24');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
