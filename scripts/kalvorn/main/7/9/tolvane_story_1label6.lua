local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('扉の上の数字が、ひとつずつ増えていく。');","KWA();","NAM('$OWNER');","NAR('私は床にへたり込んで、その数字をぼんやり\nと見上げていた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
