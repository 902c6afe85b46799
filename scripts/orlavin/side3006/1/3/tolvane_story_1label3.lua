local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('しばらくして、扉の向こうから、控えめに戸\nを叩く音がした。');","KWA();","NAM('$OWNER');","NAR('戻ってきた彼の手には、湯気の立つ湯のみが\nひとつ。');","KWA();","EEN('label4');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
