local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('封筒を胸に抱くと、紙越しに、かすかに墨の\n匂いがした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっき言いかけたことも、ここに書いてあ\nるのかな)');","KWA();","EEN('label9');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
