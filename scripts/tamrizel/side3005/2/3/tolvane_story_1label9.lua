local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は家に駆け戻り、大急ぎで着替えてお財布\nをつかんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今からでも、お店に走れば、まだ間に合う\nはず)');","KWA();","EEN('label10');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
