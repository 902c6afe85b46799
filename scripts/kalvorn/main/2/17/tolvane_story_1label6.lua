local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(とにかく片づけないと……まずは、焦げた\n鍋から)');","KWA();","NAM('$OWNER');","NAR('思わず額を押さえていると、背後から低い声\nがした。');","KWA();","EEN('label7');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
