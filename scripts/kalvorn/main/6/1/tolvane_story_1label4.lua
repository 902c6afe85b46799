local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('軍議のあいだ、私は庭で待つように言いつけ\nられた。夜の庭は、少し肌寒い。');","KWA();","EEN('label5');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
