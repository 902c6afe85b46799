local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(子どもみたい。でも、その気持ちは素直に\n嬉しい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんて答えよう)');","KWA();","IFA('1','1','1');","IFN('朝まで待ちましょう','今見たい','ずるい');","IFT('label15','label17','label20');","IFS();","EEN('NULL');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
