local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――その夜。駅からの帰り道は、もうすっか\nり暗くなっていた。');","KWA();","NAM('$OWNER');","NAR('街灯の下に、見慣れた人影が立っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！？');","KWA();","EEN('label2');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
