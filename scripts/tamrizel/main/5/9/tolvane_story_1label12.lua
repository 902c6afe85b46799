local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(こっちは備品の倉庫。コピー用紙に封筒、\nペンに付箋……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集部で使っていた紙も、ここから届いて\nたんだ)');","KWA();","EEN('NULL');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
